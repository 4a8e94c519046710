/*
 * Builds the main candidate screen and keeps it in step with the game from frame to frame. Awake
 * claims the shared instance and subscribes to the managers' callbacks; Start launches Populate,
 * which waits for the user, candidate and spell managers before it fills anything in. Update does
 * nothing until Populate has set the populated flag, then redraws the panels, bar and spells and
 * may win an election by itself. The election footer is not part of that redraw: it is set on
 * populating and when the next election starts.
 */
#include "politics/candidate/views/CandidateDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/diagnostics/QualitySettingsHelper.h"
#include "core/diagnostics/SystemInfoHelper.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeManager.h"
#include "economy/idle/IdleManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "items/spells/SpellManager.h"
#include "items/spells/views/SpellGridItem.h"
#include "liveops/ads/AdManager.h"
#include "liveops/ads/views/AdButton.h"
#include "liveops/events/ModeConfig.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/candidate/views/CandidateProgressPanel.h"
#include "politics/politicians/PoliticianEvents.h"
#include "politics/politicians/PoliticianManager.h"
#include "progression/retirement/RetirementManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/narrator/NarratorPanel.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dots/UINotificationDot.h"
#include "ui/help/GameHelpDialog.h"
#include "ui/overlays/ToasterManager.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/FeatureHUDButtonsPanel.h"
#include "ui/shell/UIManager.h"
#include "ui/widgets/ProgressBarBehaviour.h"

namespace landslide
{
namespace
{
constexpr float UNNOTCHED_HEIGHT = 1627;

// What winning the running election adds to the pulls that the player is owed.
std::string DescribeComingPull(int level)
{
    // The level before the win is the key here, the same one under which CheckMilestoneForReward
    // grants the pull afterwards.
    const CandidateMilestoneConfig* milestone = CandidateManager::instance().GetCurrentMilestone(level);
    if (!milestone || milestone->rewards.empty())
        return "";
    // Only the first reward is described, and only when it is a politician pull that grants
    // something, has not been applied for this level yet, and the politician system is active.
    const RewardConfig& reward = milestone->rewards.front();
    const bool coming =
        reward.type == RewardType::PoliticianGachaBoxPull && RewardHelper::GetPullRewardCount(reward) > 0 &&
        !UserManager::instance().GetMilestoneRewardApplied(level, RewardHelper::GetPoliticianPullRewardName(reward)) &&
        PoliticianManager::instance().IsSystemActive();
    return coming ? RewardHelper::LocalizeRewardDescription(reward) : "";
}

std::string DescribeElectionPrize()
{
    const CandidateManager& candidate = CandidateManager::instance();
    const int level = candidate.GetCandidateLevel();
    const std::string pull = DescribeComingPull(level);
    const UserEventTemplateConfig* world = ActiveEventTemplate();
    if (!world)
        return pull.empty() ? "" : Localize("candidate_election_footer_next_level") + "\n" + pull;
    // Looked up by the level before the win: at level 4 this reads the entry with index 4.
    const BigInteger amount = candidate.GetElectionEventResource(level);
    // The footer promises an event prize for new ground only: with a lifetime best of 6 it stays
    // empty on levels 0 to 5 and can return at 6.
    if (level < candidate.GetLifetimeMaxCandidateLevel() || amount.IsZero())
        return "";
    const Replacements prize{
        {"amount", BigIntegerUtil::Abbreviate(amount)},
        {"currency", LocalizationManager::instance().GetResourceName(ResourceType::EVENT, amount)}};
    return StringUtil::AppendWithNewLines(Localize("candidate_election_footer_" + world->name, prize), pull);
}
}

void CandidateDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, selectPoliticianContainer, selectPoliticianVerticalLayoutGroup, selectPoliticianGridItemTemplate,
               politicianPanelTitle, politicianPanelCloseButton, politicianPanelInfoButton, verticalPanel, topBlocker);
    BIND_OPTIONAL_PARTS(binder, selectCandidateFooter, selectCandidateGridLayoutGroup, selectCandidateGridItemTemplate);
    BIND_PARTS(binder, candidateBackground, characterParent, milestoneItemsContainer, textFlyUpHolder, pfxHolder,
               characterRankupContainer, rankupNarrator);
    BIND_PARTS(binder, candidateProgressPanel, electionProgressContainer, electionProgressBar,
               candidateProgressBarAnimator, progressGoal, rewardText, candidateClickToElectContainer,
               candidateClickToElectText, electionFooter, electionFooterBackground);
    BIND_PARTS(binder, spellContainerBackground, spellsGridLayoutGroup, spellGridItemTemplate);
    BIND_PARTS(binder, adHocAdsButton);
    BIND_VALUES(binder, autoElect, disableSpells, disableCandidateSelection);
    BIND_HANDLERS(binder, &CandidateDialog::OnCandidatePress, &CandidateDialog::OnInfoClick,
                  &CandidateDialog::ShowPoliticianSummary, &CandidateDialog::OnPoliticianPanelCloseClick,
                  &CandidateDialog::DisablePoliticianPanelVerticalLayout);
}

void CandidateDialog::Awake()
{
    // A second dialog leaves before Subscribe, so the first keeps the instance and the callbacks
    // are not handled twice.
    if (instance)
        return Log::Warning("Multiple CandidateDialog detected.");
    instance = this;
    // Low-end devices drop the bar's animator. SimulateCollectClick still sets its click trigger
    // without a check, so an empty Animator has to take the call.
    if (QualitySettingsHelper::IsLowEndDevice())
        candidateProgressBarAnimator = {};
    Subscribe();
}

void CandidateDialog::Subscribe()
{
    CandidateManager& candidate = CandidateManager::instance();
    candidate.onCandidateElectedCallbacks.Add(this, &CandidateDialog::StartCandidateElectedSequence);
    candidate.onAlignmentUpdatedCallbacks.Add(this, &CandidateDialog::OnAlignmentUpdated);
    candidate.onCandidateGettingReadyCallbacks.Add(this, &CandidateDialog::StartCandidateGettingReadySequence);
    candidate.NextelectionStarted.Add(this, &CandidateDialog::UpdateElectionFooter);
    candidate.onGranLevelsCallbacks.Add(this, &CandidateDialog::AddMilestoneItemsForGrantLevels);
    PoliticianEvents::OnUsingNewPolitician.Add(this, &CandidateDialog::PopulateCandidate);
    PoliticianEvents::OnUsingNewPolitician.Add(this, &CandidateDialog::AnimationOnPoliticianChange);
    PoliticianEvents::OnPoliticianSystemActiveTutorialEnd.Add(this, &CandidateDialog::CheckMilestoneForReward);
    RewardHelper::OnGachaPullRewardEnd.Add(this, &CandidateDialog::CloseSelectPoliticianPanelAfterShopPull);
    ToasterManager::instance().onShowToasterCallbacks.Add(this, [this] { QueueAnimation("achievementUnlocked"); });
    ResourceManager::instance().resourceCollectedCallbacks.Add(this, &CandidateDialog::OnResourceCollected);
    IdleManager::instance().onStaffersClickCallbacks.Add(this, &CandidateDialog::OnStaffersClick);
    RetirementManager::instance().OnRetireByClaim.Add(this, &CandidateDialog::PopulateSelectPolitician);
    AdManager::OnRewardVideoFailedToShow.Add(this, &CandidateDialog::OnRewardVideoFailedToShow);
}

void CandidateDialog::Start()
{
    BaseDialog::Start();
    characterRankupContainer.SetActive(false);
    FitToLayout();
    StartTask(Populate());
}

void CandidateDialog::FitToLayout()
{
    // A view 3254 high gives a scale of 2, and one of 1627 leaves it at 1. Without a notch the
    // scale is not touched.
    if (SystemInfoHelper::IsNotched())
        milestoneItemsContainer.SetScale(view().size().y / UNNOTCHED_HEIGHT);
    if (!UIManager::IsMobile())
        spellsGridLayoutGroup.Set("spacing", SPELL_GRID_SPACING_WEB);
}

Task CandidateDialog::Populate()
{
    // RePopulate clears the flag first; any other call on a filled dialog ends here, which keeps
    // the panels from being filled twice.
    if (populated)
    {
        Log::Error("cannot populate candidate dialog twice.");
        co_return;
    }
    // The steps below read user, candidate and spell data, so all three managers must be ready
    // first.
    co_await Until(
        []
        {
            return UserManager::instance().initialized && CandidateManager::instance().initialized &&
                   SpellManager::instance().initialized;
        });
    PopulateCandidateBackground();
    PopulateSelectPolitician();
    if (CandidateManager::instance().HasStarted())
        PopulateCandidate();
    PopulateSpells();
    if (candidateProgressPanel)
        candidateProgressPanel->Populate();
    Refresh();
    UpdateElectionFooter();
    // Set only after the panels are filled, since from here on Update refreshes them in every
    // frame.
    populated = true;
    AddReachedMilestoneItems();
}

void CandidateDialog::RePopulate()
{
    // Without this, Populate would log an error and leave. Until the flag is set again, Update
    // skips its work.
    populated = false;
    StartTask(Populate());
}

void CandidateDialog::OnUnstack(bool refreshDialog)
{
    if (refreshDialog)
        for (UINotificationDot* dot : object().GetComponentsInChildren<UINotificationDot>())
            dot->ForceProcess();
}

// The button stands beside the seat's title, so its page is the one on elections.
void CandidateDialog::OnInfoClick()
{
    DialogManager::Open<GameHelpDialog>("elections");
}

CandidateProgressPanel* CandidateDialog::GetCandidateProgressPanel() const
{
    return candidateProgressPanel.get();
}

bool CandidateDialog::IsOnShow()
{
    // This asks for the selected tab, not for visibility: it decides on the election sound and the
    // narrator, while the points' fly-ups and the bar ask IsInView.
    return DialogGrid::instance && DialogGrid::instance->GetSelectedIndex() == CANDIDATE_DIALOG_GRID_INDEX;
}

void CandidateDialog::Update()
{
    if (!populated || !GameManager::IsReady())
        return;
    Refresh();
    Fidget();
    // Comes after Refresh, so the bar is redrawn for an automatic win in the next frame.
    // SimulateElectClick still does nothing if DoElectCandidate refuses.
    if (ShouldAutoElect())
        SimulateElectClick();
    RefreshAdHocButton();
}

void CandidateDialog::Refresh()
{
    RefreshSelectCandidate();
    RefreshCandidate();
    RefreshSpells();
    RefreshPoliticianPanelButtons();
}

void CandidateDialog::RefreshCandidate()
{
    const CandidateManager& candidate = CandidateManager::instance();
    if (candidateProgressPanel)
        candidateProgressPanel->view().SetActive(candidate.HasStarted());
    // The bar waits for the first candidate of the opening; an event's run needs it from the start, since its way home
    // is there, and so does a run after a retirement, whose features stay open while its candidate is chosen.
    const bool started =
        candidate.HasStarted() || GameManager::InEvent() || CandidateManager::GetAlltimeMaxCandidateLevel() > 0;
    if (FeatureHUDButtonsPanel::instance)
        FeatureHUDButtonsPanel::instance->view().SetActive(started && TutorialManager::instance().IsFTUEFinished());
    RefreshElectionProgress();
}

// Texts and a bar that nobody sees while the page is out of view; they catch up when it comes back.
void CandidateDialog::RefreshElectionProgress()
{
    if (!view().IsInView())
        return;
    const CandidateManager& candidate = CandidateManager::instance();
    const std::string goal = BigIntegerUtil::Abbreviate(candidate.GetElectionGoal());
    // The reward equals the goal: winning pays out the sum that had to be collected.
    rewardText.SetText("$" + goal);
    if (!electionProgressBar)
        progressGoal.SetText("$" + goal);
    else
    {
        progressGoal.SetText(
            candidate.IsGoalReached()
                ? Localize("candidate_ready_to_elect")
                : fmt::format("${} / ${}", BigIntegerUtil::Abbreviate(candidate.GetElectionProgress()), goal));
        // The bar runs in percent, so its maximum matches electionProgressPercent and not the
        // goal, which may be a very large number.
        electionProgressBar->SetMaxValue(100);
        // Growth glides, for example from 40 to 55. A fall, such as from 100 to 3 after a win, is
        // set at once, so the bar does not run backwards.
        if (candidate.electionProgressPercent > electionProgressBar->currentValue())
            electionProgressBar->SetTweenValue(candidate.electionProgressPercent);
        else
            electionProgressBar->SetCurrentValue(candidate.electionProgressPercent);
    }
    // The invitation is held back under holdElection, since a tap on a full bar then collects
    // points instead of electing.
    candidateClickToElectContainer.SetActive(candidate.CanElect() && !holdElection);
    if (candidateClickToElectContainer.IsActive())
        candidateClickToElectText.SetText(Localize("candidate_click_to_elect", {{"funds", goal}}));
}

void CandidateDialog::UpdateElectionFooter()
{
    const std::string text = DescribeElectionPrize();
    electionFooter.SetText(text);
    electionFooterBackground.SetActive(!text.empty());
}

// Rows of spells that are still unlocked stay as they are.
void CandidateDialog::PopulateSpells()
{
    if (!spellsGridLayoutGroup)
        return;
    // Starts as all unlocked default spells; the loop below strikes out those that have a row, and
    // what remains gets a new one. With A, B and C unlocked and rows for A and D, the row for D is
    // destroyed and rows for B and C are added.
    SpellManager::Configs missing = SpellManager::instance().GetUnlockedSpellConfigsByType(SpellType::Default);
    // Inactive rows count as well: RefreshSpells hides the whole grid at times, and rows missed
    // here would be built a second time.
    for (SpellGridItem* row : spellsGridLayoutGroup->GetComponentsInChildren<SpellGridItem>(Search::IncludeInactive))
        if (std::erase(missing, row->spellConfig) == 0)
            row->view().Destroy();
    for (const SpellConfig* spell : missing)
        if (auto* row = UIUtil::AddChildComponent<SpellGridItem>(spellsGridLayoutGroup, spellGridItemTemplate))
            row->Populate(*spell);
}

void CandidateDialog::RefreshSpells()
{
    const bool shown = !disableSpells && CandidateManager::instance().HasStarted();
    spellsGridLayoutGroup.SetActive(shown);
    spellContainerBackground.SetActive(shown && !UIManager::IsMobile() && spellsGridLayoutGroup.size().x > 0);
}

void CandidateDialog::RefreshAdHocButton()
{
    // The button shows while the bonus runs, or once more than the cooldown has passed since the
    // last click. The difference is saturated, so extreme times do not overflow.
    if (AdManager& ads = AdManager::instance(); adHocAdsButton && ads.CanDisplayAdHocAds())
        adHocAdsButton->view().SetActive(ads.IsBonusActive(AdType::AdHoc) ||
                                         SaturatedTimeDifference(ServerTime(), adHocAdsButton->lastButtonClickTime) >
                                             ads.Settings().adHocAdsCooldown);
}

// The offer comes back at once.
void CandidateDialog::OnRewardVideoFailedToShow(AdType type)
{
    // A click time of 0 makes the time since the click the whole server time, which ends the
    // cooldown for RefreshAdHocButton.
    if (type == AdType::AdHoc && adHocAdsButton)
        adHocAdsButton->lastButtonClickTime = 0;
}
}
