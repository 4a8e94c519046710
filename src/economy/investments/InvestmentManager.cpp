/*
 * Loads the investment configuration, indexes it by name, and answers which floors exist, are
 * unlocked or are owned. PreInitialize fills the index, the cost table pointer and the purchase
 * limits over several frames, and the lookups depend on it. The index holds plain pointers into
 * config, so the two have to be replaced together. Owned amounts and production times are not kept
 * here: those methods go through GetInvestments to the saved user data and read a missing store or
 * record as zero.
 */
#include "economy/investments/InvestmentManager.h"

#include "bignum/CoefficientConfig.h"
#include "core/localization/LocalizationManager.h"
#include "economy/stats/StatUtil.h"
#include "liveops/events/ModeConfig.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"

// Loading, the lookups, and what the player owns.
namespace landslide
{
namespace
{
// Only logs; the table is used all the same. Required amounts must rise strictly from at least 1,
// because GetCurrentRank stops at the first rank above the owned amount. With 10, 25 and 25 the
// third rank is reported.
void CheckRanks(const InvestmentItemConfig& investment)
{
    if (investment.ranks.empty())
        Log::Error("No ranks defined for {}.", investment.name);
    int previous = 0;
    for (const InvestmentRankConfig& rank : investment.ranks)
    {
        if (rank.requiredAmount <= previous)
            Log::Error("{} has a previous required amount ({}) larger the the current required amount ({}).",
                       investment.name, previous, rank.requiredAmount);
        previous = rank.requiredAmount;
    }
}
}

std::shared_ptr<InvestmentsConfig> UserEventTemplateConfig::GetInvestmentsConfig() const
{
    return GetConfig<InvestmentsConfig>(investments);
}

Task InvestmentManager::PreInitialize()
{
    // Clears the index before config is replaced, since its pointers lead into the old
    // configuration. Time modifiers go as well and have to be added again after a load.
    ForgetConfig();
    config = LoadModeConfig("investments", &UserEventTemplateConfig::GetInvestmentsConfig);
    if (!config)
    {
        Log::Error("Unable to load investment config.");
        // IndexInvestments reads config without a check, so loading must not run on from here.
        co_await Halt();
    }
    co_await NextFrame();
    IndexInvestments();
    co_await NextFrame();
    m_costCoefficients = &CoefficientConfig::costCoefficients();
    // Until this line and the next, the limits keep the zeros from ForgetConfig, so in the frames
    // between GetRoomLeft finds no room and no purchase goes through.
    investmentCostMultiplier = config->investmentCostMultiplier;
    maxInvestmentAmount = config->maxInvestmentAmount;
    co_await NextFrame();
}

Task InvestmentManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    initialized = true;
    co_await NextFrame();
}

void InvestmentManager::ForgetConfig()
{
    investmentConfigsByName.clear();
    m_investmentTimeModifiers.clear();
    investmentCostMultiplier = 0;
    maxInvestmentAmount = 0;
}

void InvestmentManager::IndexInvestments()
{
    for (const InvestmentItemConfig& investment : config->investments)
    {
        investmentConfigsByName[investment.name] = &investment;
        m_investmentTimeModifiers[investment.name] = {};
        CheckRanks(investment);
    }
}

const InvestmentItemConfig* InvestmentManager::GetInvestmentConfig(std::string_view name) const
{
    const InvestmentItemConfig* investment = investmentConfigsByName.ValueOr(name);
    if (!investment)
        Log::Error("Cannot find investment config for {}.", name);
    return investment;
}

std::vector<std::string> InvestmentManager::GetAllInvestmentNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, investment] : investmentConfigsByName)
        names.push_back(name);
    return names;
}

std::vector<std::string> InvestmentManager::GetAllBonusStatNames() const
{
    std::vector<std::string> stats;
    for (const std::string& name : GetAllInvestmentNames())
        stats.push_back(StatUtil::GetInvestmentBonusStatName(name));
    return stats;
}

InvestmentManager::Configs InvestmentManager::GetUnlockedInvestmentConfigs() const
{
    Configs unlocked;
    for (const auto& [name, investment] : investmentConfigsByName)
        if (IsInvestmentUnlocked(*investment))
            unlocked.push_back(investment);
    return unlocked;
}

InvestmentManager::Configs
InvestmentManager::GetInvestmentConfigsByAlignment(const std::vector<std::string>& alignments) const
{
    Configs aligned;
    for (const auto& [name, investment] : investmentConfigsByName)
        if (std::ranges::count(alignments, investment->alignment) > 0)
            aligned.push_back(investment);
    return aligned;
}

// The lowest vacant floor.
const InvestmentItemConfig* InvestmentManager::NextNewInvestmentToBeBought() const
{
    const InvestmentItemConfig* lowest = nullptr;
    // No early exit: the list runs from the roof down, so the last vacant floor found is the
    // lowest. With vacant floors at places 2, 5 and 7 the result is 7. Null means that no unlocked
    // floor is vacant.
    for (const InvestmentItemConfig* investment : GetUnlockedInvestmentConfigs())
        if (GetInvestmentAmount(investment->name) == 0)
            lowest = investment;
    return lowest;
}

bool InvestmentManager::IsInvestmentUnlocked(std::string_view name) const
{
    // An empty name is answered with false, without the error that GetInvestmentConfig would log.
    const InvestmentItemConfig* investment = name.empty() ? nullptr : GetInvestmentConfig(name);
    return investment && IsInvestmentUnlocked(*investment);
}

bool InvestmentManager::IsInvestmentUnlocked(const InvestmentItemConfig& investment) const
{
    return PrerequisiteHelper::CheckPrerequisites(investment.prereqs);
}

// Decided by name against this fixed list; the alignment field is not consulted.
bool InvestmentManager::IsDefaultAlignmentInvestment(const InvestmentItemConfig& investment)
{
    constexpr std::string_view DEFAULTS[] = {"investment_default_1", "investment_default_2", "investment_default_3",
                                             "investment_default_4"};
    return std::ranges::count(DEFAULTS, investment.name) > 0;
}

std::string InvestmentManager::GetLocalizedName(std::string_view name)
{
    return Localize(fmt::format("{}_name", name));
}

StringMap<InvestmentModel>* InvestmentManager::GetInvestments() const
{
    return UserManager::instance().Store(&UserModel::investments);
}

// Null without a user store, or without a record unless createIfEmpty is set, which adds one with
// zero amount and time. The getters leave it off so that asking about a floor does not add to the
// saved data.
InvestmentModel* InvestmentManager::GetInvestment(std::string_view name, bool createIfEmpty) const
{
    StringMap<InvestmentModel>* investments = GetInvestments();
    if (!investments)
        return nullptr;
    return createIfEmpty ? &(*investments)[name] : investments->Find(name);
}

int InvestmentManager::GetInvestmentAmount(std::string_view name) const
{
    const InvestmentModel* record = GetInvestment(name);
    return record ? record->amount : 0;
}

void InvestmentManager::SetInvestmentAmount(std::string_view name, int amount)
{
    // A record is made only for a positive amount, so setting 0 for a floor without one changes
    // nothing. Production time stays as it is.
    if (InvestmentModel* record = GetInvestment(name, amount > 0))
        record->amount = amount;
}

int InvestmentManager::ModifyInvestmentAmount(std::string_view name, int delta)
{
    // Creates the record if needed and returns the new amount. The sum saturates, while
    // maxInvestmentAmount is checked by PurchaseInvestment and not here.
    InvestmentModel* record = GetInvestment(name, true);
    return record ? record->amount = SaturatedSum(record->amount, delta) : 0;
}

int InvestmentManager::GetAllInvestmentsAmount() const
{
    int total = 0;
    if (const auto* investments = GetInvestments())
        for (const auto& [name, record] : *investments)
            total = SaturatedSum(total, record.amount);
    return total;
}

std::vector<std::string> InvestmentManager::GetActiveInvestmentNames() const
{
    std::vector<std::string> names;
    if (const auto* investments = GetInvestments())
        for (const auto& [name, record] : *investments)
            if (record.amount > 0)
                names.push_back(name);
    return names;
}

float InvestmentManager::GetInvestmentProductionTime(std::string_view name) const
{
    const InvestmentModel* record = GetInvestment(name);
    return record ? record->productionTime : 0;
}

float InvestmentManager::ModifyInvestmentProductionTime(std::string_view name, float delta)
{
    // Creates no record, so a floor without one gathers no time. Deliver passes a negative delta
    // to take off the seconds it has paid for.
    InvestmentModel* record = GetInvestment(name);
    return record ? record->productionTime += delta : 0;
}
}
