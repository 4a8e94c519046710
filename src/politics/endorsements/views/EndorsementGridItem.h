/*
 * Declares the row of one endorsement. The row keeps references to the skill rows that it built,
 * while the folded or unfolded choice lives in a static map shared by the rows.
 */
#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
class EndorsementSkillGridItem;
class EndorsementShowHideButtonNotificationDot;
struct EndorsementConfig;

// One endorsement, which folds out into its skills.
class EndorsementGridItem : public Component
{
public:
    static constexpr float REFRESH_INTERVAL = 1;

    // An endorsement that was never toggled counts as unfolded.
    static bool GetEndorsementToggle(std::string_view name) { return m_endorsementToggle.ValueOr(name, true); }
    static void SetEndorsementToggle(std::string_view name, bool enabled) { m_endorsementToggle[name] = enabled; }

    void Populate(const EndorsementConfig& endorsement);
    void Refresh(bool repopulateSkills);
    void ToggleSkillsContainer(bool enabled);

    // Null until Populate. The row keeps only the pointer, so the config must outlive it.
    const EndorsementConfig* config = nullptr;

private:
    void Bind(Binder& binder) override;
    void Update() override;
    // Flips what is on screen; ToggleSkillsContainer then stores the new choice.
    void OnSkillsButtonClick() { ToggleSkillsContainer(!skillsContainer.IsActive()); }

    // Keyed by endorsement name and held in memory.
    static inline StringMap<bool> m_endorsementToggle;

    Image endorsementIcon;
    Label endorsementName;
    Label endorsementDesc;
    Label endorsementAmount;
    Label skillsLabel;
    Ref<EndorsementShowHideButtonNotificationDot> skillsButtonRedDot;
    Widget skillsContainer;
    Template skillTemplate;
    std::vector<Ref<EndorsementSkillGridItem>> m_skills;
    float m_refreshTimer = 0;
};
}
