/*
 * Shows one endorsement and builds the rows of its skills when it is unfolded. Populate sets the
 * fixed texts and ends in a full Refresh, which reaches ToggleSkillsContainer with the remembered
 * choice. After that Update refreshes the amounts and the skill rows in place at an interval.
 * Populate has to come first, because the other public methods use config without a check.
 */
#include "politics/endorsements/views/EndorsementGridItem.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "politics/endorsements/EndorsementManager.h"
#include "politics/endorsements/views/EndorsementDots.h"
#include "politics/endorsements/views/EndorsementSkillGridItem.h"
#include "ui/UIUtil.h"

namespace landslide
{
void EndorsementGridItem::Populate(const EndorsementConfig& endorsement)
{
    config = &endorsement;
    // The dot needs the same endorsement as the row to know what to ask the manager.
    skillsButtonRedDot->config = config;
    endorsementIcon.SetSprite(SpriteManager::instance().GetEndorsementIcon(endorsement.name));
    endorsementName.SetText(Strings::ToUpper(Localize("endorsement_name_" + endorsement.name)));
    endorsementDesc.SetText(Localize(fmt::format("endorsement_desc_{}_influencer", endorsement.name)));
    Refresh(true);
}

void EndorsementGridItem::Refresh(bool repopulateSkills)
{
    const EndorsementManager& endorsements = EndorsementManager::instance();
    endorsementAmount.SetText(Localize("endorsement_amount_influencer",
                                       {{"amount", std::to_string(endorsements.GetEndorsementAmount(config->name))},
                                        {"max", std::to_string(endorsements.GetMaxEndorsementAmount(config->name))}}));
    // Rebuilding goes through the toggle, so a folded row stays folded and an unfolded one gets
    // new skill rows.
    if (repopulateSkills)
        ToggleSkillsContainer(GetEndorsementToggle(config->name));
    else
        for (const Ref<EndorsementSkillGridItem>& skill : m_skills)
            skill->Refresh();
    // Any refresh restarts the wait, so Update does not repeat one that was just asked for from
    // outside.
    m_refreshTimer = 0;
}

void EndorsementGridItem::ToggleSkillsContainer(bool enabled)
{
    skillsLabel.SetText(Localize(enabled ? "Hide" : "Show"));
    skillsContainer.SetActive(enabled);
    // Stored by name outside the row, so the choice is still there when the dialog builds new
    // rows.
    SetEndorsementToggle(config->name, enabled);
    // Skill rows are destroyed on folding as well as before a rebuild. With m_skills emptied too,
    // a later Refresh(false) on a folded row touches no skill.
    UIUtil::DestroyChildren(skillsContainer);
    m_skills.clear();
    if (enabled)
        for (const EndorsementSkillConfig& skill : config->skills)
            if (auto* row = UIUtil::AddChildComponent<EndorsementSkillGridItem>(skillsContainer, skillTemplate))
                m_skills.emplace_back(row)->Populate(skill);
}

void EndorsementGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, endorsementIcon, endorsementName, endorsementDesc, endorsementAmount, skillsLabel,
               skillsButtonRedDot, skillsContainer, skillTemplate);
    BIND_HANDLERS(binder, &EndorsementGridItem::OnSkillsButtonClick);
}

void EndorsementGridItem::Update()
{
    // The config check comes first because Refresh dereferences it, and the timer is not consulted
    // before the row and the game are ready.
    if (config && GameManager::IsReady() && Time::Elapsed(m_refreshTimer, REFRESH_INTERVAL))
        Refresh(false);
}
}
