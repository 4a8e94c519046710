/*
 * Builds the ordered lists of manager phases for start-up, soft restart and change of mode.
 * Nothing runs here: each public function returns plain steps, a manager's name with a phase, for
 * the caller to carry out. Start-up needs BeforeConfiguration ahead of AfterConfiguration, since
 * the first holds the PreInitialize of two managers whose Initialize comes in the second. The
 * order of names in a list is the order of the steps, so moving a name changes what has run before
 * it.
 */
#include "core/lifecycle/LifecycleSteps.h"

namespace landslide::LifecycleSteps
{
namespace
{
using Phase = ManagerMethodName;

// Pairs every name with the same phase in the order given, so two names under Reset give two
// steps. The names are spelled like the class names under which RegisterManager enters the
// managers.
Actions Each(Phase phase, std::initializer_list<std::string_view> managers)
{
    Actions actions;
    for (const std::string_view manager : managers)
        actions.push_back({manager, phase});
    return actions;
}

// Joins the lists end to end without sorting or dropping anything, so a manager may turn up once
// for each phase it goes through.
Actions Chain(std::initializer_list<Actions> lists)
{
    Actions actions;
    for (const Actions& list : lists)
        actions.insert(actions.end(), list.begin(), list.end());
    return actions;
}

Actions StartServices()
{
    // The phases alternate instead of running in two big passes: ExperimentManager gets its
    // PreInitialize only after the Initialize of SessionManager, DownloadManager and
    // AssetBundleManager, and UserEventManager starts after the Initialize of ExperimentManager
    // and ArchetypeManager.
    return Chain({Each(Phase::PreInitialize, {"PerformanceManager", "NotificationManager", "SessionManager"}),
                  Each(Phase::Initialize, {"SessionManager", "DownloadManager", "AssetBundleManager"}),
                  Each(Phase::PreInitialize, {"ExperimentManager"}),
                  Each(Phase::Initialize, {"ExperimentManager", "ArchetypeManager"}),
                  Each(Phase::PreInitialize, {"UserEventManager"}), Each(Phase::Initialize, {"UserEventManager"})});
}

// clang-format off
Actions LoadFeatures()
{
    // The managers named here come up again in StartFeatures, so all of them have their
    // PreInitialize step before the first of them gets Initialize.
    return Each(Phase::PreInitialize, {
        "UserManager", "LeaderboardManager", "ResourceManager", "InvestmentManager", "InvestmentSpeedBoostManager",
        "UpgradeManager", "EndorsementManager", "SpellManager", "GachaBoxManager", "EnchantmentManager",
        "SurpriseBoxesManager", "PoliticianManager", "CandidateManager", "RetirementManager", "TrophyManager",
        "ContractsManager", "ItemManager", "IAPManager", "ShopManager", "AdManager", "CraftingManager",
        "BankManager", "TutorialManager", "GameSalesManager", "ProgressionLeaderboardManager", "AscensionManager",
        "AscensionLeaderboardManager", "ImportantAnnouncementManager", "UserEventSalesManager"});
}

Actions StartFeatures()
{
    // Also names managers without a PreInitialize step, such as GameplayStatManager, IdleManager
    // and AudioManager. UIManager stands last, after the features have had their turn.
    return Each(Phase::Initialize, {
        "UserManager", "LeaderboardManager", "GameplayStatManager", "ResourceManager", "InvestmentManager",
        "InvestmentSpeedBoostManager", "UpgradeManager", "EndorsementManager", "SpellManager", "GachaBoxManager",
        "EnchantmentManager", "PoliticianManager", "CandidateManager", "RetirementManager", "TrophyManager",
        "ContractsManager", "ItemManager", "IAPManager", "ShopManager", "SurpriseBoxesManager", "AdManager",
        "CraftingManager", "BankManager", "IdleManager", "TutorialManager", "GameSalesManager",
        "ProgressionLeaderboardManager", "AscensionManager", "AscensionLeaderboardManager",
        "UserEventRewardsManager", "GameNewsManager", "GameHelpManager", "InboxManager", "PFXManager",
        "AudioManager", "ImportantAnnouncementManager", "UserEventSalesManager", "UIManager"});
}

Actions ResetFeatures()
{
    // Some managers of StartFeatures get no Reset, among them RetirementManager, TrophyManager,
    // ShopManager and TutorialManager. UIManager is last here too.
    return Each(Phase::Reset, {
        "LogManager", "UserEventManager", "UserManager", "GameplayStatManager", "ResourceManager",
        "InvestmentManager", "InvestmentSpeedBoostManager", "UpgradeManager", "EndorsementManager", "SpellManager",
        "GachaBoxManager", "EnchantmentManager", "PoliticianManager", "CandidateManager", "ItemManager",
        "AdManager", "CraftingManager", "ProgressionLeaderboardManager", "AscensionLeaderboardManager",
        "SurpriseBoxesManager", "UserEventRewardsManager", "IdleManager", "ImportantAnnouncementManager",
        "UserEventSalesManager", "UIManager"});
}
}

Actions PreSwitchMode()
{
    // SessionManager, UserManager, IdleManager and UIManager, for instance, take part in
    // SwitchMode without a step here.
    return Each(Phase::PreSwitchMode, {
        "ResourceManager", "InvestmentManager", "InvestmentSpeedBoostManager", "UpgradeManager",
        "EndorsementManager", "SpellManager", "GachaBoxManager", "EnchantmentManager", "PoliticianManager",
        "TutorialManager", "SurpriseBoxesManager", "CandidateManager", "RetirementManager", "TrophyManager",
        "ItemManager", "IAPManager", "ShopManager", "AdManager", "CraftingManager", "GamblingManager",
        "ProgressionLeaderboardManager", "AscensionManager", "ImportantAnnouncementManager",
        "UserEventSalesManager", "AscensionLeaderboardManager"});
}

Actions SwitchMode()
{
    // SessionManager, LogManager, UserEventManager and UserManager lead, so the features switch
    // after them. UIManager isn't last in this list: the leaderboard, ascension and sales managers
    // follow it.
    return Each(Phase::SwitchMode, {
        "SessionManager", "LogManager", "UserEventManager", "UserManager", "GameplayStatManager", "ResourceManager",
        "InvestmentManager", "InvestmentSpeedBoostManager", "UpgradeManager", "EndorsementManager", "SpellManager",
        "GachaBoxManager", "EnchantmentManager", "PoliticianManager", "TutorialManager", "SurpriseBoxesManager",
        "CandidateManager", "RetirementManager", "TrophyManager", "ItemManager", "IAPManager", "ShopManager",
        "AdManager", "CraftingManager", "IdleManager", "UIManager", "ProgressionLeaderboardManager",
        "AscensionManager", "AscensionLeaderboardManager", "ImportantAnnouncementManager", "UserEventSalesManager",
        "UserEventRewardsManager"});
}
// clang-format on

Actions BeforeConfiguration()
{
    // DownloadManager and AssetBundleManager get only PreInitialize here; their Initialize waits
    // for StartServices, where it follows that of SessionManager.
    return Chain({Each(Phase::Initialize, {"LocalizationManager", "SpriteManager"}),
                  Each(Phase::PreInitialize, {"DownloadManager", "AssetBundleManager"})});
}

Actions AfterConfiguration()
{
    constexpr std::array<std::string_view, 4> TIMED{"SessionManager", "UserManager", "IAPManager", "UIManager"};
    Actions actions = Chain({StartServices(), LoadFeatures(), StartFeatures()});
    for (GameManager::ManagerAction& action : actions)
        action.trackStat = action.methodName == Phase::Initialize && std::ranges::count(TIMED, action.managerType) > 0;
    // Both conditions must hold: the Initialize of UserManager is tracked, its PreInitialize
    // isn't, and neither is the Initialize of ShopManager, which TIMED doesn't name.
    return actions;
}

// A new session may load another player, whose lessons are tried afresh as at a change of mode; a retirement keeps
// the running ones.
Actions SoftRestart(bool resetSession)
{
    if (!resetSession)
        return ResetFeatures();
    // TutorialManager has no Reset step. Its two mode phases enclose the feature resets instead,
    // so its SwitchMode comes after even UIManager has been reset.
    return Chain({Each(Phase::Reset, {"SessionManager", "ExperimentManager"}),
                  Each(Phase::PreSwitchMode, {"TutorialManager"}), ResetFeatures(),
                  Each(Phase::SwitchMode, {"TutorialManager"})});
}
}
