/*
 * Turns the named steps of a bot's script into callable actions and runs them against the game's
 * managers. Execute passes a step to the mapped IBotActionMap; the map here looks up its name, and
 * the factory stored there returns a list of actions, which Execute then calls in order. Most
 * names give one action bound to a copy of the step, while the two buying names choose their
 * purchases as the list is made. The functions at the end for elections, followers and retirement
 * take no script, and only retirement is also reachable by a name in the map.
 */
#include "bot/BotActions.h"

#include "bot/InterfaceMapper.h"
#include "bot/MrBotController.h"
#include "core/lifecycle/GameConfig.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/InvestmentGridItem.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "economy/resources/ResourceManager.h"
#include "engine/time/Random.h"
#include "liveops/ads/AdManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/endorsements/EndorsementManager.h"
#include "progression/retirement/RetirementManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "shop/catalogue/ShopManager.h"

namespace landslide
{
namespace
{
// An empty name or a refused purchase ends here without a refresh. The dialog or its row may be
// absent, and the purchase stands all the same.
void BotActionBuyInvestment(const std::string& investmentName, int amount)
{
    if (investmentName.empty() || !InvestmentManager::instance().PurchaseInvestment(investmentName, amount))
        return;
    const Ref<InvestmentsDialog>& building = InvestmentsDialog::instance;
    if (InvestmentGridItem* row = building ? building->GetInvestmentGridItem(investmentName) : nullptr)
        row->RefreshAfterPurchaseInvestment();
}

// The option is captured by value because the action outlives it: "buy_lobbies" passes a temporary
// that is gone before the action runs.
BotAction ConvertOptionToAction(const BotPurchaseOption& option)
{
    if (option.type == BotPurchaseOption::UPGRADE)
        return [option] { UpgradeManager::instance().PurchaseUpgrade(option.name); };
    return [option] { BotActionBuyInvestment(option.name, option.amount); };
}

// The order matters: the bot's clock moves first, idle time is processed, active generated
// resources are collected, and only then does timeWarped report the step, so whoever handles it
// finds the earnings already collected.
void BotActionAdvanceTime(const BotStateAction& script)
{
    BotTimeTracker::time = SaturatedSum(BotTimeTracker::time, script.time);
    IdleManager::instance().ProcessTimeWarp(script.time, false);
    ResourceManager& resources = ResourceManager::instance();
    for (const std::string& type : resources.generatedResourceTypes)
        if (resources.IsResourceActive(type))
            resources.CollectGeneratedResource(type);
    MrBotController::instance().timeWarped(script.time);
}

void BotActionSelectCandidate(const BotStateAction&)
{
    using enum MrBotSettings::CandidateAlignment;
    CandidateManager& manager = CandidateManager::instance();
    // Besides leaving a running candidate alone, this guarantees a non-empty list for the random
    // pick below.
    if (manager.HasStarted() || manager.config->candidates.empty())
        return;
    const std::vector<CandidateItemConfig>& candidates = manager.config->candidates;
    const auto side = MrBotController::instance().GetSettings().candidateAlignment;
    // Alone, `Random` is the enumerator brought in by `using enum`; in front of `::` the lookup
    // ignores enumerators, so Random::Range is still found. Any side other than Random or City
    // looks for "country", and the first match wins. Without a match nobody is selected.
    const auto chosen = side == Random ? candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()))
                                       : std::ranges::find(candidates, side == City ? "city" : "country",
                                                           &CandidateItemConfig::alignment);
    if (chosen != candidates.end())
        manager.SelectCandidate(*chosen);
}

void BotActionModifyResource(const BotStateAction& script)
{
    ResourceManager::instance().ModifyResource(script.resourceType, script.bigIntValue);
}

void BotActionSelectEndorsements(const BotStateAction&)
{
    // The best skill is asked for anew after each success, since a purchase can change what is
    // best or affordable. A refusal must leave the loop, or the same skill could be offered
    // forever.
    while (const EndorsementSkillConfig* skill = GetBotEndorsements::GetBestPurchaseable())
        if (!EndorsementManager::instance().SkillUpEndorsementSkill(*skill))
            return;
}

void BotActionPurchaseShopItem(const BotStateAction& script)
{
    if (const auto* item = ShopManager::instance().GetShopItemConfig(script.shopItemName))
        ShopManager::instance().PurchaseNoConfirmation(*item, "BotAction");
    else
        Log::Error("Missing shop config: {}", script.shopItemName);
}

void BotActionWatchAd(const BotStateAction&)
{
    AdManager::instance().ProcessAdReward(AdType::Stackable);
}

void BotActionElectionAd(const BotStateAction&)
{
    const AdManager& ads = AdManager::instance();
    const int level = CandidateManager::instance().GetCandidateLevel();
    // The divisor is tested before the goal is divided by it, so a configured 0 means no reward. A
    // goal of 1000 with a divisor of 4 gives 250.
    if (level >= CandidateManager::GetLifetimeMaxCandidateLevel() && ads.CanDisplayElectionAd(level) &&
        ads.config->electionAdDivisor >= 1)
        ResourceManager::instance().ModifyResource(ResourceType::POINTS,
                                                   CandidateManager::GetElectionGoal() / ads.config->electionAdDivisor);
}

void BotActionWelcomeBackAd(const BotStateAction& script)
{
    // The cap limits only the time that earns; the cooldown and the ad's own check below use the
    // full time away.
    const int away = std::min(script.time, IdleManager::MAX_OFFLINE_BONUS_DURATION);
    const BigInteger earned = away > 0 ? IdleManager::instance().ProcessOfflineChunk(away) : 0;
    const AdManager& ads = AdManager::instance();
    if (script.time >= GameManager::GetConfig()->offlineDialogCooldown && ads.CanDisplayWelcomeBackAd(script.time))
        ResourceManager::instance().ModifyResource(ResourceType::POINTS,
                                                   earned * ads.GetWelcomeBackAddBonusPercent() / 100);
}

void GrantItem(const char* name)
{
    RewardHelper::ApplyReward({RewardType::Item, {{"name", name}, {"count", 1}}});
}

void BotActionAddCampaignManager(const BotStateAction&)
{
    // The check keeps a repeated script step from granting the item again once its effect is
    // present.
    if (!EffectManager::instance().HasEffectByType("CandidateAutoElectEffect"))
        GrantItem("PermanentCandidateAutoElect");
}

void BotActionAddEventBadge(const BotStateAction&)
{
    GrantItem("SummerEventBadge");
}
}

BotActionMap::BotActionMap()
{
    // Wraps a plain function as a factory for a one-element list. std::bind stores a copy of the
    // script, so the action does not depend on the caller's object.
    const auto single = [this](std::string_view key, void (*action)(const BotStateAction&))
    {
        m_map[key] = [action](const BotStateAction& script)
        { return std::vector<BotAction>{std::bind(action, script)}; };
    };
    single("timewarp", BotActionAdvanceTime);
    single("do_retire", [](const BotStateAction&) { BotActionRetire(); });
    single("select_candidate", BotActionSelectCandidate);
    single("modify_resource", BotActionModifyResource);
    single("select_endorsements", BotActionSelectEndorsements);
    single("campaign_manager", BotActionAddCampaignManager);
    single("event_badge", BotActionAddEventBadge);
    single("purchase_shop_item", BotActionPurchaseShopItem);
    single("watch_ad", BotActionWatchAd);
    single("election_ad", BotActionElectionAd);
    single("offline_ad", BotActionWelcomeBackAd);

    m_map["buy_lobbies"] = [](const BotStateAction&)
    { return std::vector{ConvertOptionToAction(GetBotPurchaseOptions::GetBestPurchase())}; };
    // Gives one action for each entry of the buy list, in its order. The list is fixed before the
    // first purchase runs, so later entries do not take account of earlier ones.
    m_map["buy_max"] = [](const BotStateAction&)
    {
        std::vector<BotAction> actions;
        std::ranges::transform(GetBotBuyMax::GetBuyList(), std::back_inserter(actions), ConvertOptionToAction);
        return actions;
    };
}

std::vector<BotAction> BotActionMap::CreateFromProfileData(const BotStateAction& botStateAction)
{
    if (const auto* create = m_map.Find(botStateAction.name))
        return (*create)(botStateAction);
    // An unknown name is only logged; the empty list makes Execute do nothing.
    Log::Error("NO ACTION MAPPING for {}", botStateAction.name);
    return {};
}

void ExecuteStateAction::Execute(const BotStateAction& botStateAction)
{
    for (const BotAction& action :
         InterfaceMapper::instance().GetInstance<IBotActionMap>().CreateFromProfileData(botStateAction))
        action();
}

void BotActionCollectElection()
{
    CandidateManager& candidate = CandidateManager::instance();
    if (candidate.candidateState == CandidateState::Active && candidate.IsGoalReached())
        candidate.DoElectCandidate();
}

void BotActionClaimFollowers()
{
    const auto* item = ShopManager::instance().GetShopItemConfig("BankedPrestige");
    // The cost is checked before anything changes. Payment, prestige and then the save follow in
    // that order, so that the save comes after both changes.
    if (!item || !ResourceManager::instance().HasResourceAmount(item->resourceType, item->GetCurrentResourceCost()))
        return;
    ResourceManager::instance().ModifyResource(item->resourceType, -item->GetCurrentResourceCost());
    RetirementManager::instance().ApplyBankedPrestige();
    SessionManager::instance().SaveUserImmediately();
}

void BotActionRetire()
{
    // Computed first, so that the banked prestige is worked out from the state before Retire runs.
    RetirementManager::instance().ComputeBankedPrestige();
    RetirementManager::instance().Retire();
}
}
