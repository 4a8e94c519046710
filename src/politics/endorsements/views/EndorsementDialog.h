#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
class EndorsementGridItem;

// The endorsements with their skills, to buy or to take back.
class EndorsementDialog : public BaseDialog
{
public:
    enum class EndorsementDialogMode
    {
        SkillUp,
        SkillReset,
    };

    // Remembered from one visit to the next.
    static inline EndorsementDialogMode mode = EndorsementDialogMode::SkillUp;

    void Populate();
    void Refresh(bool repopulateSkills);

private:
    void Bind(Binder& binder) override;
    void Start() override;

    void OnReclaimClick();
    void OnModeClick();
    void OnExpandCollapseClick();
    void RefreshHeader();
    void RefreshFooter();

    Label availablePoints;
    Widget endorsementsContainer;
    Template rowTemplate;
    Button modeButton;
    Button expandCollapseButton;
    std::vector<Ref<EndorsementGridItem>> m_rows;
    bool m_expandSkills = false;
};
}
