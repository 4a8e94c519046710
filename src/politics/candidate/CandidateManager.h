#pragma once

#include "bignum/BigInteger.h"
#include "core/lifecycle/FeatureManager.h"
#include "politics/candidate/CandidateModel.h"

#include <optional>

namespace landslide
{
struct CandidateItemConfig;
struct CandidateMilestoneConfig;
struct CandidatesConfig;
struct EconomyAnalyticsEvent;
struct MilestoneItemConfig;
struct UserModel;

// Never saved: a load derives it from whether the candidate has a side.
enum class CandidateState
{
    ElectionNotStarted,
    GettingReady,
    Active,
    Elected,
};

// The candidate's career. Points earned are also election funds; once they reach the goal the election can be won.
// The candidate's screen calls the steps in order: DoElectCandidate, ReadyNextElection, StartNextElection.
class CandidateManager : public FeatureManager<CandidateManager>
{
public:
    using MilestoneItems = std::vector<const MilestoneItemConfig*>;

    static constexpr const char* PLAYER_FIRST_EPIC = "playerFirstEpic";

    // Also after a reset and a change of mode.
    Signal<> onAlignmentUpdatedCallbacks;
    // Before the payout and the level-up.
    Signal<> onCandidateElectedCallbacks;
    Signal<> onGranLevelsCallbacks;
    // The level has risen.
    Signal<> onCandidateGettingReadyCallbacks;
    // With a level above every other since the last ascension.
    Signal<int> onFirstTimeProgressLevelCallbacks;
    Signal<> NextelectionStarted;
    Signal<> OnCandidateSelectionEnded;

    std::shared_ptr<CandidatesConfig> config;
    CandidateState candidateState = CandidateState::ElectionNotStarted;
    // Passes 100 when the funds pass the goal.
    float electionProgressPercent = 0;
    BigInteger totalElectionEventResources;
    BigInteger totalElectionEpicResources;

    Task PreInitialize();
    Task Initialize();
    Task Reset();
    Task SwitchMode();

    CandidateModel* GetCandidate() const;
    void SetCandidate(CandidateModel candidate);
    int GetCandidateLevel() const;
    void SetCandidateLevel(int level);
    std::string GetAlignment() const;
    void SetAlignment(std::string_view alignment);
    bool HasAnyAlignment() const { return !GetAlignment().empty(); }
    bool HasAlignment(std::string_view name) const { return GetAlignment() == name; }
    std::string GetGender() const;
    void SetGender(std::string_view gender);
    bool HasStarted() const { return candidateState != CandidateState::ElectionNotStarted; }

    void SelectCandidate(const CandidateItemConfig& candidate);
    void ResetCandidate();

    BigInteger GetElectionProgress() const;
    void SetElectionProgress(BigInteger progress);
    // With its modifiers.
    static BigInteger GetElectionGoal();
    BigInteger GetGoalBase() const;
    BigInteger GetGoalGrowth() const;
    bool IsGoalReached() const { return electionProgressPercent >= 100; }
    bool CanElect() const { return candidateState == CandidateState::Active && IsGoalReached(); }
    bool ModifyElectionProgress(const BigInteger& delta);
    void UpdateElectionProgress(bool forceUpdate);

    bool TapCandidate();
    bool ElectCandidate();
    bool DoElectCandidate();
    void ReadyNextElection();
    void StartNextElection();
    // An election that has been paid rises to its level at once, before the game is left or saved on leaving.
    void CompleteElection();
    void GrantLevels(int levels);

    // The best since the last ascension, and the best ever.
    static int GetLifetimeMaxCandidateLevel(GameMode gameMode = GameMode::None);
    static int GetAlltimeMaxCandidateLevel(GameMode gameMode = GameMode::None);
    static int GetAlltimeMaxCandidateLevel(const UserModel* user);

    BigInteger GetElectionEventResource(int level) const;
    BigInteger GetElectionEpicResource(int level) const;
    // -1 when there is none.
    int GetNextEpicResourceAwardLevel() const;

    const std::vector<CandidateMilestoneConfig>& GetCandidateMilestones() const;
    // The one that starts at the level, the one in force there, and the first after it.
    const CandidateMilestoneConfig* GetCandidateMilestone(int level) const;
    const CandidateMilestoneConfig* GetCurrentMilestone(int level) const;
    const CandidateMilestoneConfig* GetNextMilestone(int level) const;
    const CandidateMilestoneConfig* GetLastMilestone() const;
    // The scenery of every milestone reached, and that of the one in force.
    MilestoneItems GetMilestoneItems() const;
    MilestoneItems GetNextMilestoneItems() const;
    std::vector<std::string> GetMilestoneItemTemplateNames() const;
    std::string GetSeatNameLocalized(int level) const;

private:
    void Update() override;
    void ClearRunState() override;

    bool RequireState(CandidateState state) const;
    bool RequireCandidate() const;
    void SumElectionResources();
    static void TrackLevelReached(int level);
    static void RecordHighestElection(int level);
    std::optional<EconomyAnalyticsEvent> PayFirstTimeRewards(int level) const;
    bool TopUpMilestoneItem(int level) const;
    void TriggerElectionTutorial(int level);
    Task TriggerTutorialAfterDialogs(std::string tutorial);
    Task RequestRatingAfterPopups();

    bool m_electionProgressIsDirty = false;
};
}
