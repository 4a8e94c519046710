/*
 * Pays rewards through a registry of granters keyed by the name of the reward type, and tells
 * beforehand whether a reward can be paid. ApplyReward looks the granter up and hands it the
 * reward with a RewardGrant; the granters here read the parameters through the getters, warn and
 * return on values they cannot use, and otherwise call the manager concerned. WhyUnpayable judges
 * a reward as it is written, while the limit functions and FindNoRoom ask the managers how much
 * fits at present. A type has to be registered before either path knows it, so RegisterRewards has
 * to run before the first reward of its types is judged or paid.
 */
#include "rules/rewards/RewardHelper.h"

#include "core/config/ContentRanges.h"
#include "core/localization/LocalizationManager.h"
#include "economy/idle/IdleManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/base/WholeNumber.h"
#include "engine/time/Random.h"
#include "items/ItemManager.h"
#include "items/spells/SpellManager.h"
#include "session/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"

#include <map>

namespace landslide
{
namespace RewardHelper
{
namespace
{
// Stands for no limit as well as for the largest count that CountFault accepts here. Since no int
// is above it, std::min with a real limit gives the real one.
constexpr int UNLIMITED = std::numeric_limits<int>::max();
// A draw lists its options one parameter each, and a reward has few.
constexpr int MOST_DRAW_OPTIONS = 100;

// What the registry holds for a type. The check may be null, and WhyUnpayable then goes straight
// on to its own tests.
struct Granter
{
    Grant grant;
    Check check;
};

// Item and spell rewards are dropped whole when the context is neither empty nor the daily sale,
// so a new context has to be admitted here before it can grant either.
bool IsKnownContext(std::string_view context)
{
    const bool known = context.empty() || context == RewardGrant::DAILY_SALE;
    if (!known)
        Log::Warning("Invalid context string {} ", context);
    return known;
}

// With room for 3, a reward of 2 items granted twice asks for 4: a daily sale adds 3, while in the
// empty context the full 4 go to AddItem. A sale with no room at all returns without adding
// anything.
void ApplyItemReward(const RewardConfig& reward, const RewardGrant& how)
{
    const bool clipped = how.context == RewardGrant::DAILY_SALE && !WithinItemRewardLimits(reward, how.count);
    if (!IsKnownContext(how.context) || (clipped && IsMaxed(reward)))
        return;
    const std::string name = GetItemRewardName(reward);
    // When clipped, this is all the room there is and no longer the count of one reward, which is
    // why the AddItem call below must not multiply it by how.count again.
    const int each = clipped ? GetItemRewardLimit(reward) : GetItemRewardCount(reward);
    if (name.empty())
        return Log::Warning("Invalid Item name {}", name);
    if (each < 1)
        return Log::Warning("Invalid Item count {}", each);
    ItemManager::instance().AddItem(name, clipped ? each : SaturatedProduct(each, how.count), how.applyEffect);
}

void ApplySpellReward(const RewardConfig& reward, const RewardGrant& how)
{
    const bool clipped = how.context == RewardGrant::DAILY_SALE && !WithinSpellRewardLimits(reward);
    if (!IsKnownContext(how.context) || (clipped && IsMaxed(reward)))
        return;
    // The name and stacks are read only after the context and limit tests, and both are checked
    // before the cast. When the sale clips, the free stacks replace the product of the two counts.
    const std::string name = GetSpellRewardName(reward);
    const int stacks = clipped ? GetSpellRewardLimit(reward) : SaturatedProduct(how.count, GetSpellRewardCount(reward));
    if (name.empty())
        return Log::Warning("Invalid spell name.");
    if (stacks < 1)
        return Log::Warning("Invalid spell count {}", stacks);
    SpellManager::instance().CastSpell(name, stacks, how.applyTimestamp);
}

void ApplyResourceReward(const RewardConfig& reward, const RewardGrant& how)
{
    const std::string type = GetResourceRewardType(reward);
    if (type.empty())
        return Log::Warning("Invalid Resource type {}", type);
    const auto amount = GetResourceRewardAmount(reward);
    // The null test has to come first, since reading an empty optional is undefined. Only the
    // amount of a single reward is tested; how.count multiplies it afterwards.
    if (!amount || *amount <= 0)
        return Log::Warning("Invalid Resource amount {}", amount ? amount->ToString() : "null");
    ResourceManager::instance().ModifyResource(type, *amount * how.count, {reward.Text("statsSuffixes")},
                                               GetResourceRewardGameMode(reward));
}

void ApplyTimeWarpReward(const RewardConfig& reward, const RewardGrant& how)
{
    const int period = GetTimeWarpRewardPeriod(reward);
    if (period < 1)
        return Log::Warning("Invalid TimeWarp period {}", period);
    // The repeats become one long warp: a count of 2 with a period of 3600 is processed as a
    // single 7200.
    IdleManager::instance().ProcessTimeWarp(SaturatedProduct(how.count, period), true);
}

void ApplyTimeWarpPackReward(const RewardConfig& reward, const RewardGrant&)
{
    UserManager::instance().AddTimeWarps(reward.Text("string"), GameManager::CurrentMode());
}

// A draw that no option wins goes to the last.
const GamblingRewardConfig& Draw(const std::vector<GamblingRewardConfig>& options)
{
    // Walks the running sum of the odds. With odds of 0.1, 0.3 and 0.6, a draw of 0.25 passes the
    // first sum of 0.1 and stops at the second, 0.4, so the second option wins.
    const float draw = Random::Value();
    float sum = 0;
    for (const GamblingRewardConfig& option : options)
    {
        sum += option.probability;
        if (draw <= sum)
            return option;
    }
    // Reached when the odds add up to less than the draw, through rounding or because they were
    // written so: 0.2 and 0.5 with a draw of 0.9 give the second. The list must not be empty, as
    // back() would then be undefined; ApplyResourceGamblingReward returns before that.
    return options.back();
}

// A number of a reward as it is written: text, or a JSON number for a count. A JSON number that is no whole number
// is given a text that says so.
std::string WrittenText(const Json& value)
{
    if (value.is_string())
        return std::string(value.get_string());
    if (value.is_int64() || value.is_uint64())
        return boost::json::serialize(value);
    // Booleans, nulls, arrays and objects get a text that is not made of digits, so that the whole
    // number reader has something to refuse.
    if (!value.is_double())
        return "?";
    const double number = value.get_double();
    if (!std::isfinite(number))
        return "1e999";
    const std::string written = fmt::format("{}", number);
    // A double can print without point or exponent, as 5, and would then pass for a whole number
    // written in digits. Adding .0 keeps it apart; 2.5 or 1e+20 already show what they are.
    return written.find_first_of(".e") == std::string::npos ? written + ".0" : written;
}

// Quotes mark a JSON string, so a message tells the text "5" from the number 5.
std::string Shown(const Json& value)
{
    return value.is_string() ? fmt::format("\"{}\"", std::string_view(value.get_string())) : FormatJson(value);
}

// Empty when the amount is a whole number above zero written in digits, of no more digits than content may write.
std::string AmountFault(const RewardConfig& reward, std::string_view key)
{
    const Json* value = reward.parameters.if_contains(key);
    if (!value)
        return fmt::format("the reward has no {}", key);
    WholeNumber amount = WholeNumber::Read(WrittenText(*value), ContentRanges::MOST_DIGITS);
    // The read above is given a cap on digits but no least value, unlike the one in CountFault, so
    // zero gets its fault here.
    if (amount.digits == "0")
        amount.fault = "is too small: 1 at least";
    return amount.IsRead() ? "" : fmt::format("the {} {} {}", key, Shown(*value), amount.fault);
}
}

// Given, or when it has no default, a count must be a whole number in digits from 1 to `most`: any other text would
// be read as the default count, or as some other number.
std::string CountFault(const RewardConfig& reward, std::string_view key, bool required, int most, int least)
{
    const Json* value = reward.parameters.if_contains(key);
    // Leaving out an optional count is no fault, because its getter then has a default that pays:
    // GetItemRewardCount and GetSpellRewardCount give 1.
    if (!value)
        return required ? fmt::format("the reward has no {}", key) : "";
    const WholeNumber count = WholeNumber::Read(WrittenText(*value), least, most);
    return count.IsRead() ? "" : fmt::format("the {} {} {}", key, Shown(*value), count.fault);
}

namespace
{
// Every option of a draw must pay, since the draw may land on any of them, and one at least must have odds.
std::string DrawFault(const RewardConfig& reward)
{
    // Has to come before the loop, which trusts the number: it caps the rounds at
    // MOST_DRAW_OPTIONS and makes sure that Number reads what was written.
    if (std::string fault = CountFault(reward, "amountOptions", true, MOST_DRAW_OPTIONS); !fault.empty())
        return fault;
    const int count = reward.Number("amountOptions", 0);
    float odds = 0;
    for (int i = 1; i <= count; ++i)
    {
        // Options are numbered from 1, so an amountOptions of 2 needs resourceAmount_1 and
        // resourceAmount_2, each with the probability of the same number.
        if (std::string fault = AmountFault(reward, fmt::format("resourceAmount_{}", i)); !fault.empty())
            return fault;
        const auto chance = Strings::Parse<float>(reward.Text(fmt::format("probability_{}", i)));
        // GamblingOptions would quietly turn unreadable odds into 0, so they are caught here. The
        // finite test is needed beside the comparison, since NaN is not below 0 either.
        if (!chance || !std::isfinite(*chance) || *chance < 0)
            return "a draw has an option with odds below zero, or that are not a number";
        odds += *chance;
    }
    // The odds need not add up to 1. Odds of 0.5 and 0.25 pass, and Draw gives what is left over
    // to its last option.
    return odds > 0 ? "" : "a draw has no option with odds above zero";
}

// A count, period or amount above zero, for the types that have one; empty when it has one.
std::string NumberFault(const RewardConfig& reward)
{
    switch (reward.type)
    {
    case RewardType::Resource:
        return AmountFault(reward, "resourceAmount");
    case RewardType::BankAccountDeposit:
        return AmountFault(reward, "amount");
    case RewardType::Item:
    case RewardType::Spell:
        // Optional, since an absent count means one. The period of a time warp below is required,
        // because its default of 0 is refused by ApplyTimeWarpReward.
        return CountFault(reward, "count", false, UNLIMITED);
    case RewardType::TimeWarp:
        return CountFault(reward, "period", true, UNLIMITED);
    case RewardType::ResourceGambling:
        return DrawFault(reward);
    default:
        return "";
    }
}

std::string Missing(std::string_view kind, const std::string& name)
{
    return name.empty() ? fmt::format("the reward names no {}", kind) : fmt::format("there is no {} {}", kind, name);
}

// Amounts may outgrow any JSON number, so content writes them as text, and a number reads as none.
std::string AmountWrittenAsNumber(const RewardConfig& reward)
{
    // Returns the key at fault, so that the message can name it.
    for (const char* key : {"resourceAmount", "amount"})
        if (const Json* value = reward.parameters.if_contains(key); value && value->is_number())
            return key;
    return "";
}

void ApplyResourceGamblingReward(const RewardConfig& reward, const RewardGrant& how)
{
    // Built and sorted once, as the options stay the same for all draws of this grant.
    const std::vector<GamblingRewardConfig> options = GamblingOptions(reward);
    if (options.empty())
        return Log::Warning("Invalid reward");
    for (int draw = 0; draw < how.count; ++draw)
        ApplyResourceReward(RewardConfig::OfResource(GetResourceRewardType(reward), Draw(options).resourceAmount), {});
}
}

std::vector<GamblingRewardConfig> GamblingOptions(const RewardConfig& reward)
{
    // Each option needs parameters of its own, so there cannot be more options than parameters.
    // The cap keeps a huge amountOptions from filling the list with empty options.
    const int count = std::min<int>(reward.Number("amountOptions", 0), reward.parameters.size());
    std::vector<GamblingRewardConfig> options;
    for (int i = 1; i <= count; ++i)
        options.push_back({Strings::Parse<float>(reward.Text(fmt::format("probability_{}", i))).value_or(0),
                           reward.Amount(fmt::format("resourceAmount_{}", i)).value_or(0)});
    // Draw relies on this order: the last option, which takes any remainder, is the likeliest.
    // Being stable, the sort keeps options of equal odds in the order of their numbers.
    std::ranges::stable_sort(options, {}, &GamblingRewardConfig::probability);
    return options;
}

void Register(RewardType type, Grant grant, Check check)
{
    Registry<Granter>::Add(EnumName(type), {grant, check});
}

// Depends on what has been registered so far, so the same type can give false early on and true
// later. The texts use it to decide whether having nothing to say deserves a warning.
bool IsGranted(RewardType type)
{
    return Registry<Granter>::Find(EnumName(type)) != nullptr;
}

void ApplyReward(const RewardConfig& reward, int count, std::int64_t applyTimestamp, bool applyEffect,
                 std::string_view context)
{
    if (const Granter* granter = Registry<Granter>::Find(EnumName(reward.type)))
        granter->grant(reward, {count, applyTimestamp, applyEffect, context});
    else
        Log::Warning("Unhandled reward type {}", EnumName(reward.type));
    // A granter reports nothing back, so the alert hangs on the reward's text key alone. In a
    // list, each reward with a key shows its own.
    if (const std::string key = GetRewardDialogTextKey(reward); !key.empty())
        DialogHelper::DisplayFancyAlert(NarratorState::thumbup, Localize(key), {}, false, false);
}

void ApplyRewards(const Rewards& rewards, int count, std::int64_t applyTimestamp, bool applyEffect,
                  std::string_view context)
{
    // Paid in list order, so a later reward of an item finds only the room that the earlier ones
    // left; FindNoRoom adds up its counts to match.
    for (const RewardConfig& reward : rewards)
        ApplyReward(reward, count, applyTimestamp, applyEffect, context);
}

void GachaPullRewardEnd()
{
    OnGachaPullRewardEnd();
}

void TimeWarpPackAdded()
{
    OnTimeWarpPackAdded();
}

int GetRewardLimit(const RewardConfig& reward)
{
    // A reward has one type, so at least one of the two is UNLIMITED and the other decides.
    return std::min(GetItemRewardLimit(reward), GetSpellRewardLimit(reward));
}

int GetRewardsLimit(const Rewards& rewards)
{
    // An empty list is unlimited. The result is the tightest single limit and does not add up
    // rewards of one item: two of them with room for 3 still give 3.
    int limit = UNLIMITED;
    for (const RewardConfig& reward : rewards)
        limit = std::min(limit, GetRewardLimit(reward));
    return limit;
}

int GetItemRewardLimit(const RewardConfig& reward)
{
    // The type is tested before the name is read, as GetItemRewardName warns about any other type.
    // The spell limit below does the same.
    const std::string name = reward.type == RewardType::Item ? GetItemRewardName(reward) : "";
    return name.empty() ? UNLIMITED : ItemManager::instance().GetItemRoom(name);
}

int GetSpellRewardLimit(const RewardConfig& reward)
{
    const std::string name = reward.type == RewardType::Spell ? GetSpellRewardName(reward) : "";
    return name.empty() ? UNLIMITED : SpellManager::instance().GetAvailableStacks(name);
}

bool WithinItemRewardLimits(const RewardConfig& reward, int count)
{
    // Three grants of a reward of 2 items need 6 places, so room for 5 gives false. Other types
    // have no item limit and are within it.
    return reward.type != RewardType::Item ||
           SaturatedProduct(GetItemRewardCount(reward), count) <= GetItemRewardLimit(reward);
}

bool WithinSpellRewardLimits(const RewardConfig& reward)
{
    return reward.type != RewardType::Spell || GetSpellRewardCount(reward) <= GetSpellRewardLimit(reward);
}

bool IsMaxed(const RewardConfig& reward)
{
    if (reward.type != RewardType::Spell && reward.type != RewardType::Item)
        Log::Warning("{} reward type is unhandled", EnumName(reward.type));
    // After the warning, a reward of another type still gives false, because its limit is
    // UNLIMITED.
    return GetRewardLimit(reward) < 1;
}

// The tests run from the general to the particular and the first fault is returned, so a reward
// with several shows them one at a time as they are mended.
std::string WhyUnpayable(const RewardConfig& reward)
{
    if (reward.type == RewardType::None)
        return "the reward names no type";
    const Granter* granter = Registry<Granter>::Find(EnumName(reward.type));
    if (!granter)
        return fmt::format("a reward of type {} pays nothing", EnumName(reward.type));
    // The type's own check, where it has one, speaks before the common tests below.
    if (std::string fault = granter->check ? granter->check(reward) : ""; !fault.empty())
        return fault;
    const bool ofResource = reward.type == RewardType::Resource || reward.type == RewardType::ResourceGambling;
    if (ofResource && !ResourceManager::instance().GetResourceItemConfig(reward.Text("resourceType")))
        return Missing("resource", reward.Text("resourceType"));
    if (reward.type == RewardType::Item && !ItemManager::instance().GetItemConfig(reward.Text("name")))
        return Missing("item", reward.Text("name"));
    if (reward.type == RewardType::Spell && !SpellManager::instance().GetSpellConfig(reward.Text("name")))
        return Missing("spell", reward.Text("name"));
    // Must come before NumberFault: WrittenText turns a JSON number 5 into valid digits, so
    // AmountFault would accept it, while RewardConfig::Amount counts it as absent and nothing
    // would be paid.
    if (const std::string number = AmountWrittenAsNumber(reward); !number.empty())
        return fmt::format("{} is a JSON number; amounts are written as text, such as \"5\"", number);
    return NumberFault(reward);
}

std::optional<NoRoom> FindNoRoom(const Rewards& rewards)
{
    // Keyed by type as well as name, so that an item and a spell of the same name are not added
    // together.
    std::map<std::pair<RewardType, std::string>, int> brought;
    for (const RewardConfig& reward : rewards)
    {
        const bool item = reward.type == RewardType::Item;
        if (!item && reward.type != RewardType::Spell)
            continue;
        int& count = brought[{reward.type, item ? GetItemRewardName(reward) : GetSpellRewardName(reward)}];
        count = SaturatedSum(count, item ? GetItemRewardCount(reward) : GetSpellRewardCount(reward));
        // The room is what is free before anything is paid, so it is held against the running sum.
        // With room for 5, three rewards of 2 give 2, 4 and 6, and the third is returned with
        // count 6 and room 5.
        if (const int room = GetRewardLimit(reward); count > room)
            return NoRoom{reward, count, room};
    }
    return std::nullopt;
}
}

// None of these brings a check, as WhyUnpayable tests their names and numbers itself. Until some
// code registers one of the remaining types, IsGranted is false for it and ApplyReward only warns.
void RegisterRewards()
{
    using namespace RewardHelper;
    Register(RewardType::Item, ApplyItemReward);
    Register(RewardType::Resource, ApplyResourceReward);
    Register(RewardType::TimeWarp, ApplyTimeWarpReward);
    Register(RewardType::TimeWarpPack, ApplyTimeWarpPackReward);
    Register(RewardType::Spell, ApplySpellReward);
    Register(RewardType::ResourceGambling, ApplyResourceGamblingReward);
}
}
