/*
 * Builds the game's stats from the configs and passes every change by name to the right one.
 * Initialize registers the groups in turn, and each registration or change ends in a broadcast of
 * the stat's name. A missing config costs only the stats that depend on it: a warning is logged
 * and the rest are still registered. The configs of game, resources, investments and spells
 * therefore have to be loaded before Initialize runs.
 */
#include "economy/stats/GameplayStatManager.h"

#include "core/lifecycle/GameConfig.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentStats.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/StandardStats.h"
#include "items/spells/SpellManager.h"
#include "politics/candidate/ElectionStats.h"

namespace landslide
{
using namespace StatConstants;

Task GameplayStatManager::PreInitialize()
{
    co_await NextFrame();
}

Task GameplayStatManager::Initialize()
{
    // A second run would only meet names that are already taken.
    if (WarnIfInitialized())
        co_return;
    AddTapStats();
    AddGeneratorStats();
    AddInvestmentStats();
    AddSpellStats();
    AddGameplayStat(std::make_unique<ElectionFundsStat>(STAT_ELECTION_FUNDS, 0));
    AddGameplayStat(std::make_unique<ElectionGoalStat>(STAT_ELECTION_GOAL, 0));
    // Set once all groups have been through, and before the wait, so that the next frame already
    // finds the manager initialized.
    initialized = true;
    co_await NextFrame();
}

GameplayStat* GameplayStatManager::GetGameplayStat(std::string_view statName) const
{
    const auto* stat = gameplayStats.Find(statName);
    if (!stat)
        Log::Warning("gameplay stat {} not found.", statName);
    return stat ? stat->get() : nullptr;
}

BigInteger GameplayStatManager::GetGameplayStatValue(std::string_view statName) const
{
    GameplayStat* stat = GetGameplayStat(statName);
    // An unknown name reads as zero, just like a stat that is worth zero; HasGameplayStat tells
    // them apart.
    return stat ? stat->statValue() : BigInteger();
}

void GameplayStatManager::AddGameplayStat(std::unique_ptr<GameplayStat> stat)
{
    if (!stat)
        return Log::Warning("gameplay stat is null.");
    // Copied because the stat is moved into the map before the broadcast needs its name.
    const std::string name = stat->statName;
    // The first stat under a name stays, with its modifiers; the newcomer is destroyed on return.
    if (HasGameplayStat(name))
        return Log::Warning("gameplay stat {} is already registered.", name);
    gameplayStats[name] = std::move(stat);
    // Comes after the insertion, so that a listener can already look the stat up.
    BroadcastGameplayStatChange(name);
}

void GameplayStatManager::ModifyGameplayStatBase(std::string_view statName, const BigInteger& delta)
{
    Change(statName, [&](GameplayStat& stat) { stat.ModifyBase(delta); });
}

void GameplayStatManager::AddGameplayStatMultiplier(std::string_view statName, ModifierPtr modifier)
{
    // Change runs the lambda at once and no more than once, so capturing by reference and moving
    // the modifier out are both sound. If the name is unknown, the modifier is not added anywhere.
    Change(statName, [&](GameplayStat& stat) { stat.AddMultiplier(std::move(modifier)); });
}

void GameplayStatManager::RemoveGameplayStatMultipliersWithId(std::string_view statName, std::string_view id)
{
    Change(statName, [&](GameplayStat& stat) { stat.RemoveMultipliersWithId(id); });
}

void GameplayStatManager::AddGameplayStatAdditive(std::string_view statName, ModifierPtr modifier)
{
    Change(statName, [&](GameplayStat& stat) { stat.AddAdditive(std::move(modifier)); });
}

void GameplayStatManager::RemoveGameplayStatAdditiveWithId(std::string_view statName, std::string_view id)
{
    Change(statName, [&](GameplayStat& stat) { stat.RemoveAdditivesWithId(id); });
}

void GameplayStatManager::Update()
{
    if (IsRunning())
        for (const auto& [name, stat] : gameplayStats)
            stat->Update();
}

void GameplayStatManager::LateUpdate()
{
    if (IsRunning())
        for (const auto& [name, stat] : gameplayStats)
            stat->LateUpdate();
}

void GameplayStatManager::AddTapStats()
{
    const GameConfig* game = GameManager::GetConfig();
    // Without the game config none of the three tap stats exists, and GetClickBonus and
    // GetStafferBonus return zero.
    if (!game)
        return Log::Warning("Game config is not set.");
    AddGameplayStat(std::make_unique<ClickBonusStat>(STAT_CLICK_BONUS, game->baseClickBonus));
    AddGameplayStat(std::make_unique<GameplayStat>(STAT_STAFFERS, 0));
    // Its base of 0 is a mere placeholder: the stat derives its base from the click bonus and the
    // staffers each time.
    AddGameplayStat(std::make_unique<StafferBonusStat>(STAT_STAFFER_BONUS, 0));
}

void GameplayStatManager::AddGeneratorStats()
{
    for (const auto& [type, resource] : ResourceManager::instance().resourceItemConfigsByType)
    {
        // A resource that nothing generates gets neither a bonus nor an interval stat.
        if (!resource->generator)
            continue;
        AddGameplayStat(std::make_unique<ResourceGeneratorBonusStat>(
            type, StatUtil::GetResourceGeneratorBonusStatName(type), resource->generator->bonus));
        AddGameplayStat(std::make_unique<ResourceGeneratorIntervalStat>(
            type, StatUtil::GetResourceGeneratorIntervalStatName(type), resource->generator->interval));
    }
}

void GameplayStatManager::AddInvestmentStats()
{
    const InvestmentManager& investments = InvestmentManager::instance();
    if (!investments.config)
    {
        Log::Warning("Investments config not found.");
        return Log::Warning("Investment configs not found.");
    }
    AddGameplayStat(std::make_unique<GameplayStat>(STAT_INVESTMENT_BONUS_FROM_PRESTIGE_PERCENT,
                                                   investments.config->baseInvestmentBonusFromPrestigePercent));
    // Three stats for each floor: cost and bonus start from its config, speed from 0, so that
    // speed comes from what is added later.
    for (const auto& [name, floor] : investments.investmentConfigsByName)
    {
        AddGameplayStat(
            std::make_unique<InvestmentCostStat>(*floor, StatUtil::GetInvestmentCostStatName(name), floor->cost));
        AddGameplayStat(
            std::make_unique<InvestmentBonusStat>(*floor, StatUtil::GetInvestmentBonusStatName(name), floor->bonus));
        AddGameplayStat(std::make_unique<InvestmentSpeedStat>(*floor, StatUtil::GetInvestmentSpeedStatName(name), 0));
    }
}

void GameplayStatManager::AddSpellStats()
{
    const auto& spells = SpellManager::instance().spellConfigsByName;
    if (spells.empty())
        Log::Warning("Spell configs not found.");
    for (const auto& [name, spell] : spells)
    {
        // Spells of other types have no duration or cooldown stat, so looking one up logs a
        // warning.
        if (spell->type != SpellType::Default)
            continue;
        AddGameplayStat(
            std::make_unique<SpellDurationStat>(name, StatUtil::GetSpellDurationStatName(name), spell->duration));
        AddGameplayStat(
            std::make_unique<SpellCooldownStat>(name, StatUtil::GetSpellCooldownStatName(name), spell->cooldown));
    }
}

// The common path of all five changing operations. The broadcast comes after the change, so
// listeners read the new value; a change made directly on a GameplayStat is not announced.
void GameplayStatManager::Change(std::string_view statName, const std::function<void(GameplayStat&)>& change)
{
    const auto* stat = gameplayStats.Find(statName);
    if (!stat)
        return Log::Warning("{} is not a registered gameplay stat.", statName);
    change(**stat);
    BroadcastGameplayStatChange(std::string(statName));
}
}
