/*
 * Holds the parts, flags and state of the candidate's screen. The dialog can be reached through
 * its shared instance and public methods, while the private ones are mostly steps and tasks driven
 * by Awake, Start, Update and the managers' callbacks. Some flags are switches read in every
 * frame: populated gates Update, and holdElection, autoElect and disableSpells steer the refresh
 * and the automatic win. Parts held by Ref may be empty and are tested before use.
 */
#pragma once

#include "bignum/BigInteger.h"
#include "engine/base/OrderedMap.h"
#include "liveops/ads/AdType.h"
#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
class CandidateFigure;
class CandidateProgressPanel;
class NarratorPanel;
class ProgressBarBehaviour;
struct MilestoneItemConfig;
class AdHocAdButton;

// The main screen. A tap on the candidate earns points; once the goal is reached, the same tap wins the election.
class CandidateDialog : public BaseDialog
{
public:
    static constexpr float SPELL_GRID_SPACING_WEB = 75;
    // The chance, in each frame, that the candidate fidgets.
    static constexpr float FIDGET_ROLL = 0.01f;
    // IsOnShow compares the grid's selected index with this, so it has to follow the dialog's
    // place in the grid.
    static constexpr int CANDIDATE_DIALOG_GRID_INDEX = 2;
    static constexpr Vector2 STAFFER_FLYUP_OFFSET{-50, 450};
    static constexpr Vector2 RESOURCE_COLLECTED_FLYUP_OFFSET{50, 900};
    static constexpr const char* POLITICIAN_PANEL_TITLE = "politician_panel_title";

    // Set by Awake; a later dialog does not replace it while it still holds one.
    static inline Ref<CandidateDialog> instance;

    void RePopulate();
    void OnUnstack(bool refreshDialog) override;
    void OnInfoClick();

    void OnCandidatePress();
    // Pays one click bonus, whatever the state of the goal.
    void SimulateCollectClick();
    // Does nothing when DoElectCandidate refuses, so callers need not check first.
    void SimulateElectClick();

    void OnCandidateSelected(std::string_view name);
    // Dresses the character.
    void ItemEquipped();

    void ActiveSelectPolicianPanel(bool open);
    // Reads the container itself, while IsSelectPoliticianPanelOpen reads a flag of its own, so
    // the two answers can differ.
    bool IsPoliticianContainerActive() const { return selectPoliticianContainer.IsActive(); }
    bool SelectPoliticianContainerOpen() const { return IsPoliticianContainerActive(); }
    bool IsSelectPoliticianPanelOpen() const { return m_selectPoliticiaPanelIsOpen; }
    void PopulateSelectPolitician();
    void PopulateSelectCandidate();
    void ShowPoliticianSummary();
    void DisablePoliticianPanelVerticalLayout();

    CandidateProgressPanel* GetCandidateProgressPanel() const;
    const Widget& PfxHolder() const { return pfxHolder; }

    // False again from RePopulate until the refill is done.
    bool populated = false;
    bool disableCandidateSelection = false;
    // Hides the spell grid and its background on the next refresh.
    bool disableSpells = false;
    // Wins each election as soon as it can be won, without the higher lifetime best that the
    // effect requires; holdElection still stops it.
    bool autoElect = false;
    // A full bar waits for its tap while a lesson counts handshakes, so that each of its taps shakes a hand.
    bool holdElection = false;

    Widget selectCandidateFooter;
    Widget selectCandidateGridLayoutGroup;
    Template selectCandidateGridItemTemplate;
    Widget selectPoliticianContainer;
    Layout selectPoliticianVerticalLayoutGroup;
    Template selectPoliticianGridItemTemplate;
    Label politicianPanelTitle;
    Button politicianPanelCloseButton;
    Button politicianPanelInfoButton;
    ScrollView verticalPanel;
    Widget topBlocker;

    Image candidateBackground;
    Widget characterParent;
    // Its children are the layers.
    Widget milestoneItemsContainer;
    Widget textFlyUpHolder;
    Widget pfxHolder;
    Widget characterRankupContainer;
    Ref<NarratorPanel> rankupNarrator;

    Ref<CandidateProgressPanel> candidateProgressPanel;
    Widget electionProgressContainer;
    // When this is empty, progressGoal shows the plain goal without the funds collected.
    Ref<ProgressBarBehaviour> electionProgressBar;
    // Emptied on low-end devices.
    Animator candidateProgressBarAnimator;
    Label progressGoal;
    Label rewardText;
    Widget candidateClickToElectContainer;
    Label candidateClickToElectText;
    Label electionFooter;
    Widget electionFooterBackground;

    Widget spellContainerBackground;
    Layout spellsGridLayoutGroup;
    Template spellGridItemTemplate;
    Ref<AdHocAdButton> adHocAdsButton;

private:
    using MilestoneItems = std::vector<const MilestoneItemConfig*>;

    void Bind(Binder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void Subscribe();
    void FitToLayout();
    Task Populate();
    void PopulateSpells();
    void Refresh();
    void RefreshCandidate();
    void RefreshElectionProgress();
    void RefreshSpells();
    void RefreshAdHocButton();
    void OnRewardVideoFailedToShow(AdType type);
    void UpdateElectionFooter();
    static bool IsOnShow();

    bool ShouldAutoElect() const;
    void StartCandidateElectedSequence();
    // Runs on after the call that starts it, and checks the candidate's state again after its
    // waits.
    Task AnimateCandidateElected();
    void Celebrate();
    // Repaints the screen and then starts the next election itself, so the chain of elections
    // depends on this callback.
    void StartCandidateGettingReadySequence();
    void CheckMilestoneForReward();
    // Icon and offset may be left out: an election's payout uses neither.
    void FlyUpPoints(const BigInteger& points, const Sprite& icon = {}, Vector2 offset = {}) const;
    void OnStaffersClick(const BigInteger& delta) const;
    void OnResourceCollected(const std::string& type, int amount) const;

    Task PresentElectionAd(int adDivisor, int goldDivisor);
    void WatchElectionAd(int adDivisor);
    void PayElectionAdBonus(int adDivisor);
    void OfferElectionBonusForGold(int goldDivisor);
    void DeclineElectionOffer();

    void PopulateCandidate();
    void PopulateCandidateBackground();
    void QueueAnimation(std::string_view name);
    void OnAnimationComplete();
    void Fidget();
    void OnAlignmentUpdated();
    void AnimationOnPoliticianChange() const;
    void AddMilestoneItems(const MilestoneItems& items, bool animated);
    void AddReachedMilestoneItems();
    void AddMilestoneItem(const MilestoneItemConfig& item, bool animated);
    Task AddMilestoneItemsAfterDialogs(bool everyMilestone);
    void AddMilestoneItemsForGrantLevels();

    void RefreshSelectCandidate();
    void ShowPoliticianPanel(bool open);
    void RefreshPoliticianPanelButtons();
    void OnPoliticianPanelCloseClick() { ActiveSelectPolicianPanel(false); }
    void CloseSelectPoliticianPanelAfterShopPull();

    bool m_selectPoliticiaPanelIsOpen = false;
    bool m_panelListsPoliticians = false;
    StringMap<Widget> m_instantiatedMilestoneItems;
    Ref<CandidateFigure> m_candidateSkeleton;
    std::string m_displayedTemplateName;
    // Empty means that no background has been noted yet, and Celebrate then cheers without
    // comparing.
    std::string m_displayedBackgroundName;
    // The one-shot animation that waits for the running one to end.
    std::string m_playingAnim;
    // The payout of the election just won, until its bonus is paid or declined.
    BigInteger m_electionAdsBoostDelta;
};
}
