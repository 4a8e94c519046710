/*
 * Shows the points, one row for each available endorsement and the footer buttons. Populate builds
 * the rows anew, while Refresh updates the header and passes the request on to the rows that
 * exist. Start subscribes to the manager, so a bought skill or reclaimed points reach the screen
 * through callbacks and not from the click handlers. The mode is static, and the skill rows read
 * it from here when they draw their buttons.
 */
#include "politics/endorsements/views/EndorsementDialog.h"

#include "core/text/StringUtil.h"
#include "engine/scene/Binder.h"
#include "politics/endorsements/EndorsementManager.h"
#include "politics/endorsements/views/EndorsementGridItem.h"
#include "session/user/UserManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
void EndorsementDialog::Populate()
{
    RefreshHeader();
    // The old rows go before m_rows is emptied and filled again, so a second call leaves no
    // duplicates and no references to destroyed rows.
    UIUtil::DestroyChildren(endorsementsContainer);
    m_rows.clear();
    for (const EndorsementConfig* endorsement : EndorsementManager::instance().GetAvailableEndorsementConfigs())
        if (auto* row = UIUtil::AddChildComponent<EndorsementGridItem>(endorsementsContainer, rowTemplate))
            m_rows.emplace_back(row)->Populate(*endorsement);
    RefreshFooter();
}

// With repopulateSkills the rows rebuild their skill lists; without it they update the skills in
// place. The footer is left alone, so a caller that changes the mode must refresh it too.
void EndorsementDialog::Refresh(bool repopulateSkills)
{
    RefreshHeader();
    for (const Ref<EndorsementGridItem>& row : m_rows)
        row->Refresh(repopulateSkills);
}

void EndorsementDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, availablePoints, endorsementsContainer, rowTemplate, modeButton, expandCollapseButton);
    BIND_HANDLERS(binder, &EndorsementDialog::OnReclaimClick, &EndorsementDialog::OnModeClick,
                  &EndorsementDialog::OnExpandCollapseClick);
}

void EndorsementDialog::Start()
{
    BaseDialog::Start();
    EndorsementManager& endorsements = EndorsementManager::instance();
    // A bought level changes numbers and states only, so the skill rows are kept; a reclaim
    // rebuilds them.
    endorsements.skillUpdatedCallbacks.Add(this, [this](const EndorsementSkillConfig&) { Refresh(false); });
    endorsements.pointsReclaimedCallbacks.Add(this, [this] { Refresh(true); });
    UserManager::instance().SetFlag(EndorsementManager::SEEN_FLAG, true);
    Populate();
}

void EndorsementDialog::OnReclaimClick()
{
    // Nothing is reclaimed here: the manager does it once the player accepts, and
    // pointsReclaimedCallbacks then redraws the rows.
    DialogHelper::DisplayFancyConfirm(
        {.messageText = Localize("ConfirmMessage_ReclaimEndorsementPoints_influencer"),
         .acceptButtonCallback = {&EndorsementManager::instance(), &EndorsementManager::ReclaimAllEndorsementSkills}});
}

void EndorsementDialog::OnModeClick()
{
    // The mode must change before the refresh, because the skill rows read it while they redraw.
    mode = mode == EndorsementDialogMode::SkillUp ? EndorsementDialogMode::SkillReset : EndorsementDialogMode::SkillUp;
    Refresh(true);
    RefreshFooter();
}

void EndorsementDialog::OnExpandCollapseClick()
{
    // The flag holds what the next tap will do. It starts as false, so the first tap folds all
    // rows, matching their default of being unfolded, and the second unfolds them.
    for (const Ref<EndorsementGridItem>& row : m_rows)
        row->ToggleSkillsContainer(m_expandSkills);
    m_expandSkills = !m_expandSkills;
    RefreshFooter();
}

void EndorsementDialog::RefreshHeader()
{
    const EndorsementManager& endorsements = EndorsementManager::instance();
    availablePoints.SetText(
        Localize("endorsements_available_and_total",
                 {{"available", StringUtil::AddCommasAtThousands(endorsements.GetAvailablePoints())},
                  {"total", StringUtil::AddCommasAtThousands(endorsements.totalPoints)}}));
}

// Each button shows what a tap on it will do.
void EndorsementDialog::RefreshFooter()
{
    modeButton.Set("offersReset", mode == EndorsementDialogMode::SkillUp);
    expandCollapseButton.Set("offersExpand", m_expandSkills);
}
}
