/*
 * Decides whether a prerequisite written as a dictionary holds, and supplies the values for the
 * text that describes it. RegisterPrerequisites ties each type to a check and, for many, to a
 * describer. The checks read their parameters from shared keys, so the same int or string means
 * something different to each type. Many compare their finding with the entry's bool, so that
 * false turns the rule round. Connectors and floors can lead from one check into others.
 */
#include "bignum/BigIntegerUtil.h"
#include "core/config/ContentRanges.h"
#include "core/config/DictParserUtil.h"
#include "core/diagnostics/SystemInfoHelper.h"
#include "core/downloads/DownloadManager.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "items/ItemManager.h"
#include "liveops/events/UserEventManager.h"
#include "politics/AlignmentUtil.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/endorsements/EndorsementManager.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"
#include "shop/boxes/GachaBoxManager.h"
#include "shop/purchases/IAPManager.h"
#include "shop/sales/GameSalesManager.h"

namespace landslide
{
namespace
{
using namespace DictParserUtil;

// Most checks are quiet about the mode, which nearly always is the current one.
GameMode ModeOf(const Dictionary& prereq)
{
    return prereq.contains("gameMode") ? ParseGameMode(prereq) : GameMode::None;
}

// Holds the value against the entry's int, with GE unless the entry names another comparison.
bool Compares(int value, const Dictionary& prereq)
{
    return ComparisonUtil::Compare(value, ParseInt(prereq), ParseComparisonType(prereq, ComparisonType::GE));
}

bool CheckStart(const Dictionary& prereq)
{
    // Both ends count: the rule holds at the very second of the date, here as in CheckEnd.
    return ServerTime() >= ParseDate(prereq);
}

bool CheckEnd(const Dictionary& prereq)
{
    return ParseDate(prereq) >= ServerTime();
}

// The 24 hours that end on the weekday, by the UTC calendar, at the date's hour, by the device's clock.
bool CheckDayOfTheWeek(const Dictionary& prereq)
{
    using namespace std::chrono;
    const auto localHour = [](std::int64_t time)
    { return floor<hours>(TimeUtil::GetLocalDateTime(time).time_since_epoch()).count() % 24; };
    const weekday today(floor<days>(TimeHelper::GetServerDateTime()));
    // Before the hour the running window ends today, from the hour on it ends tomorrow. With the
    // hour at 9 and a device on UTC, Monday 8:00 belongs to Monday and Monday 10:00 to Tuesday,
    // which lasts until Tuesday 9:00.
    const weekday dayOfNextDeadline = localHour(ServerTime()) < localHour(ParseDate(prereq)) ? today : today + days(1);
    // Weekdays are numbered from 0 for Sunday to 6 for Saturday. A false bool asks for any day but
    // the one named.
    return (static_cast<int>(dayOfNextDeadline.c_encoding()) == ParseInt(prereq)) == ParseBool(prereq);
}

bool CheckDisabled(const Dictionary& prereq)
{
    return !ParseBool(prereq);
}

bool CheckPlatform(const Dictionary& prereq)
{
    const auto platforms = ParseList<std::string>(prereq);
    // An entry without a list of platforms fails everywhere.
    return platforms && std::ranges::count(*platforms, SystemInfoHelper::platform()) > 0;
}

bool CheckGameMode(const Dictionary& prereq)
{
    const std::string name = ParseString(prereq);
    // The mode is turned back into its name and compared, so a text that parses but is not spelled
    // exactly like the mode is refused.
    if (const auto mode = EnumFromName<GameMode>(name); mode && EnumName(*mode) == name)
        return *mode == GameManager::CurrentMode();
    Log::Error("Caught exception in CheckGameMode: there is no game mode named {}", name);
    return false;
}

bool CheckDLCStatus(const Dictionary& prereq)
{
    if (const DownloadManager* downloads = DownloadManager::existing())
        return ParseBool(prereq) == downloads->AllBundlesLoaded();
    // With no download manager the content counts as not loaded, so only an entry that asks for
    // false passes.
    return !ParseBool(prereq);
}

bool CheckLogicalConnectorPrerequisite(const Dictionary& prereq)
{
    const std::string connector = ParseText(prereq, "operator");
    const Prerequisites entries = PrerequisiteHelper::GetConnected(prereq);
    // A connector with nothing to connect fails under either operator; it is not taken as a
    // condition already fulfilled.
    if (entries.empty())
        return false;
    if (connector == OperatorType::OR)
        return std::ranges::any_of(entries, PrerequisiteHelper::CheckPrerequisite);
    if (connector == OperatorType::AND)
        return PrerequisiteHelper::CheckPrerequisites(entries);
    Log::Error("Unhandled logic operator type");
    return false;
}

bool CheckCounter(const Dictionary& prereq)
{
    const int count = UserManager::instance().GetCounter(ParseString(prereq), ModeOf(prereq));
    // With a count of 3 and an int of 5 the count is not reached, so the entry passes only if its
    // bool is false.
    return (count >= ParseInt(prereq)) == ParseBool(prereq);
}

bool CheckFlag(const Dictionary& prereq)
{
    return UserManager::instance().GetFlag(ParseString(prereq), ModeOf(prereq)) == ParseBool(prereq);
}

bool CheckTag(const Dictionary& prereq)
{
    // A tag that was never set reads as an empty text, and is compared as such.
    return UserManager::instance().GetTag(ParseString(prereq), "", ModeOf(prereq)) == ParseTagValue(prereq);
}

bool CheckTimer(const Dictionary& prereq)
{
    // Only looks up when the timer started; the rule on the time since then lives in
    // PrerequisiteHelper.
    return PrerequisiteHelper::CheckTimer(prereq, PrerequisiteHelper::GetTimerStart(prereq));
}

bool CheckStatValue(const Dictionary& prereq)
{
    return StatUtil::GetValue(ParseStatType(prereq), ParseStatName(prereq)) >= ParseBigInt(prereq);
}

bool CheckStafferAmount(const Dictionary& prereq)
{
    return GameplayStatManager::instance().GetGameplayStatValue(StatConstants::STAT_STAFFERS) >= ParseBigInt(prereq);
}

bool CheckPrestigeAmount(const Dictionary& prereq)
{
    return ResourceManager::instance().HasResourceAmount(ResourceType::PRESTIGE, ParseBigInt(prereq));
}

bool CheckItemCount(const Dictionary& prereq)
{
    const std::string item = ParseString(prereq);
    // An entry without an item or with a negative count fails before anything is compared, so a
    // faulty entry cannot pass by way of its comparison.
    return !item.empty() && ParseInt(prereq) >= 0 && Compares(ItemManager::instance().GetItemCount(item), prereq);
}

// A floor that asks, through the floors it names, for itself is never unlocked: the asking would never end.
bool CheckUnlockInvestment(const Dictionary& prereq)
{
    // Static, so that nested calls see the floors whose questions are still open. It acts as a
    // stack, with the innermost floor last.
    static std::vector<std::string> asked;
    const std::string floor = ParseInvestment(prereq);
    // If A requires B and B requires A, asking for A leads to B and back to A, which is answered
    // with false here instead of going round again.
    if (std::ranges::count(asked, floor) > 0)
        return false;
    asked.push_back(floor);
    struct Answered
    {
        // Takes the floor off on every way out, exceptions included, and only after the return
        // value is worked out. A floor left behind would count as locked from then on.
        ~Answered() { asked.pop_back(); }
    } answered;
    return InvestmentManager::instance().IsInvestmentUnlocked(floor);
}

bool CheckInvestmentAmount(const Dictionary& prereq)
{
    return InvestmentManager::instance().GetInvestmentAmount(ParseInvestment(prereq)) >= ParseInt(prereq);
}

bool CheckAlignmentInvestmentAmount(const Dictionary& prereq)
{
    const InvestmentManager& investments = InvestmentManager::instance();
    const std::string alignment = ParseString(prereq);
    // The word for all sides is not an alignment of its own, so it needs the overall total and not
    // the lookup by alignment below.
    if (alignment == AlignmentUtil::ALL_ALIGNMENTS)
        return investments.GetAllInvestmentsAmount() >= ParseInt(prereq);
    // The sum is kept in 64 bits, so that adding up many floors cannot overflow an int.
    std::int64_t owned = 0;
    for (const InvestmentItemConfig* investment : investments.GetInvestmentConfigsByAlignment({alignment}))
        owned += investments.GetInvestmentAmount(investment->name);
    // Unlike the objective on all investments, this adds the floors up: 10, 25 and 4 make 39.
    return owned >= ParseInt(prereq);
}

bool CheckHasUpgrade(const Dictionary& prereq)
{
    return UpgradeManager::instance().HasCompletedUpgrade(ParseString(prereq));
}

bool CheckBoughtUpgrade(const Dictionary& prereq)
{
    // The same question as CheckHasUpgrade, but it can also ask that the upgrade has not been
    // bought.
    return CheckHasUpgrade(prereq) == ParseBool(prereq);
}

bool CheckBoughtAllUpgrades(const Dictionary& prereq)
{
    return UpgradeManager::instance().BoughtAllUpgrades() == ParseBool(prereq);
}

bool CheckHasAlignment(const Dictionary& prereq)
{
    const std::string alignment = ParseString(prereq);
    const CandidateManager& candidate = CandidateManager::instance();
    // The word for any side passes as soon as the player has chosen one, whichever it is.
    return alignment == AlignmentUtil::ANY_ALIGNMENT ? candidate.HasAnyAlignment() : candidate.HasAlignment(alignment);
}

bool CheckCandidateLevel(const Dictionary& prereq)
{
    return CandidateManager::instance().GetCandidateLevel() >= ParseInt(prereq);
}

bool CheckCandidateGender(const Dictionary& prereq)
{
    return CandidateManager::instance().GetGender() == ParseString(prereq);
}

bool CheckEndorsementAmount(const Dictionary& prereq)
{
    return EndorsementManager::instance().GetEndorsementAmount(ParseString(prereq)) >= ParseInt(prereq);
}

bool CheckPull(const Dictionary& prereq)
{
    const GachaBoxModel* box = GachaBoxManager::instance().GetGachaBox(ParseString(prereq));
    // A box that does not exist counts as zero pulls, so it can still pass an entry that asks for
    // 0 or for few. The sum stops at the limit of its type and does not wrap round to a negative
    // number.
    return Compares(box ? SaturatedSum(box->pulledItemsRewardCount, box->pulledResourcesRewardCount) : 0, prereq);
}

bool CheckElegibleEventMainGachaComplete(const Dictionary& prereq)
{
    const GachaBoxModel* box = GachaBoxManager::instance().TryGetElegibleEventMainGachaBox();
    // With no such box the check fails whatever the bool, so asking for false means a box that is
    // there and not yet complete.
    return box && box->completed == ParseBool(prereq);
}

bool CheckTrophyAmount(const Dictionary& prereq)
{
    return TrophyManager::instance().GetCurrentTrophyCount(ParseString(prereq)) >= ParseInt(prereq);
}

bool CheckTrophyClaimed(const Dictionary& prereq)
{
    const TrophyEntry* trophy = TrophyManager::instance().GetTrophyEntry(ParseString(prereq));
    // A trophy without an entry fails even when tier 0 is asked for.
    return trophy && trophy->GetClaimedTier() >= ParseInt(prereq);
}

bool CheckAscensionLevel(const Dictionary& prereq)
{
    return Compares(AscensionManager::instance().GetAscensionLevel(ModeOf(prereq)), prereq);
}

bool CheckIAPBundleActive(const Dictionary& prereq)
{
    const std::string name = ParseString(prereq);
    const IAPManager& purchases = IAPManager::instance();
    // An empty name fails for either bool. A bundle without a config counts as not active, so it
    // passes an entry that asks for false, and its activity is never looked up.
    return !name.empty() && (purchases.GetBundleConfig(name) && purchases.IsBundleActive(name)) == ParseBool(prereq);
}

bool CheckRealMoneyValueOfPurchases(const Dictionary& prereq)
{
    return Compares(IAPManager::instance().GetRealMoneyValueOfGameModePurchases(), prereq);
}

bool CheckGameSaleActive(const Dictionary& prereq)
{
    const std::string sale = ParseString(prereq);
    // As with bundles, a missing name fails and is not read as a sale that is not running.
    return !sale.empty() && GameSalesManager::instance().IsSaleActive(sale) == ParseBool(prereq);
}

bool CheckInvestmentSpeedBoostUnlocked(const Dictionary& prereq)
{
    return InvestmentSpeedBoostManager::instance().IsEnabledAndUnlocked() == ParseBool(prereq);
}

bool CheckEventType(const Dictionary& prereq)
{
    UserEventManager& events = UserEventManager::instance();
    const UserEventScheduleConfig* schedule = events.GetEligibleScheduleConfig(true);
    const UserEventTemplateConfig* world = schedule ? events.GetTemplateConfig(schedule->templateName) : nullptr;
    // With no eligible event, or one whose template is not found, no type matches.
    if (!world)
        return false;
    const std::string type = ParseString(prereq);
    // The gacha type is exclusive: an event with boxes and politicians is of type politician and
    // not of type gacha.
    if (type == "gacha")
        return !world->gachaBoxes.empty() && world->politicians.empty() && world->enchantment.empty();
    // These two do not exclude each other, so an event with both contents passes for either. An
    // unknown type fails.
    return (type == "enchantment" && !world->enchantment.empty()) ||
           (type == "politician" && !world->politicians.empty());
}

bool CheckEligibleEventTemplateName(const Dictionary& prereq)
{
    const std::string name = ParseString(prereq);
    if (name.empty())
        Log::Info("Unable to check current event name prereq. Null or empty string parameter");
    // The empty name is ruled out first; otherwise an entry without a name could match when no
    // event is eligible, or pass by asking for false.
    return !name.empty() && (name == UserEventManager::instance().GetEligibleTemplateName(false)) == ParseBool(prereq);
}

// One that has never run passes.
bool CheckAnnouncement(const Dictionary& prereq, bool (*passes)(const AnnouncementModel&, const Dictionary&))
{
    const std::string name = ParseString(prereq);
    if (name.empty())
        return false;
    const StringMap<AnnouncementModel>* records = UserManager::instance().TryGetImportantAnnouncements();
    if (!records)
        Log::Info("Unable to check announcement prereq. Fail trying to get announcement model");
    // The order matters: the record is read only once the name is known to be there. If the
    // records as a whole cannot be had, the check fails, unlike the case of a single missing name.
    return records && (!records->contains(name) || passes(records->at(name), prereq));
}

bool CheckAnnouncementLastExecution(const Dictionary& prereq)
{
    return CheckAnnouncement(prereq, [](const AnnouncementModel& record, const Dictionary& rule)
                             { return TimeHelper::GetTimeElapsedSinceEvent(record.lastExecution) >= ParseInt(rule); });
}

bool CheckAnnouncementExecutionAmount(const Dictionary& prereq)
{
    // The comparison defaults to GE, so an entry that limits the number of runs has to name its
    // own.
    return CheckAnnouncement(prereq, [](const AnnouncementModel& record, const Dictionary& rule)
                             { return Compares(record.executionAmount, rule); });
}

std::string Grouped(const Dictionary& prereq)
{
    const int amount = ParseInt(prereq);
    // An amount of 0, which is also what is left out of the text, gives an empty string and not a
    // zero.
    return amount == 0 ? "" : StringUtil::AddCommasAtThousands(amount);
}

// For types whose text has nothing to fill in. Describers may also extend the key they are given,
// which selects another text; this one leaves it alone.
Replacements Plain(const Dictionary&, std::string&)
{
    return {};
}

Replacements DescribeAmount(const Dictionary& prereq, std::string&)
{
    return {{"amount", BigIntegerUtil::Abbreviate(ParseBigInt(prereq))}};
}

Replacements DescribeUpgrade(const Dictionary& prereq, std::string&)
{
    return {{"upgrade", Localize("upgrade_title_" + ParseString(prereq))}};
}

Replacements DescribeInvestment(const Dictionary& prereq, std::string&)
{
    return {{"investment", InvestmentManager::GetLocalizedName(ParseInvestment(prereq))}};
}

Replacements DescribeInvestmentAmount(const Dictionary& prereq, std::string& key)
{
    // Takes the floor's name from DescribeInvestment, which returns exactly one pair, so front is
    // always there.
    return {DescribeInvestment(prereq, key).front(), {"amount", Grouped(prereq)}};
}

Replacements DescribeAlignment(const Dictionary& prereq, std::string&)
{
    return {{"alignment", AlignmentUtil::GetLocalizedAlignmentName(ParseString(prereq))}};
}

Replacements DescribeAlignmentAmount(const Dictionary& prereq, std::string& key)
{
    if (ParseString(prereq) != AlignmentUtil::ALL_ALIGNMENTS)
        return {DescribeAlignment(prereq, key).front(), {"amount", Grouped(prereq)}};
    // The text for all sides names no alignment, so it has a key of its own and gets only the
    // amount.
    key += "_all";
    return {{"amount", Grouped(prereq)}};
}

Replacements DescribeItem(const Dictionary& prereq, std::string&)
{
    return {{"item", LocalizationManager::instance().GetItemName(ParseString(prereq))}, {"count", Grouped(prereq)}};
}

Replacements DescribeSeat(const Dictionary& prereq, std::string&)
{
    const int level = ParseInt(prereq);
    // Offers both the name of the seat and its number, so that a translation can use either.
    return {{"seatName", CandidateManager::instance().GetSeatNameLocalized(level)},
            {"seatNumber", std::to_string(level)}};
}

Replacements DescribeGender(const Dictionary& prereq, std::string&)
{
    return {{"gender", Localize("gender_name_" + ParseString(prereq))}};
}

Replacements DescribeEndorsement(const Dictionary& prereq, std::string& key)
{
    // Only exactly 1 takes the singular; 0 takes the plural like any larger number.
    key += ParseInt(prereq) == 1 ? "_singular" : "_plural";
    return {{"endorsement", Localize("endorsement_name_" + ParseString(prereq))}, {"amount", Grouped(prereq)}};
}

Replacements DescribeTrophies(const Dictionary& prereq, std::string&)
{
    return {{"amount", Grouped(prereq)}};
}

Replacements DescribeAscensions(const Dictionary& prereq, std::string&)
{
    return {{"count", Grouped(prereq)}};
}
}

std::int64_t PrerequisiteHelper::GetTimerStart(const Dictionary& prereq)
{
    // A timer that was never set reads as 0.
    return UserManager::instance().GetTimer(ParseString(prereq), 0, ModeOf(prereq));
}

// Must run before prerequisites of these types are checked. Each type needs its own line here, and
// a check that is not listed is not reached by type.
void RegisterPrerequisites()
{
    using namespace PrerequisiteType;
    using PrerequisiteHelper::Register;
    Register(START, CheckStart, Plain);
    Register(END, CheckEnd, Plain);
    Register(DISABLED, CheckDisabled, Plain);
    Register(PLATFORM, CheckPlatform, Plain);
    // Lines with no third argument register a check alone, with no describer to go with it.
    Register(GAME_MODE, CheckGameMode);
    Register(COUNTER, CheckCounter);
    Register(FLAG, CheckFlag, Plain);
    Register(TAG, CheckTag);
    Register(TIMER, CheckTimer, Plain);
    Register(STAT_VALUE, CheckStatValue, Plain);
    Register(HAS_UPGRADE, CheckHasUpgrade, DescribeUpgrade);
    Register(HAS_ALIGNMENT, CheckHasAlignment, DescribeAlignment);
    Register(UNLOCK_INVESTMENT, CheckUnlockInvestment, DescribeInvestment);
    Register(INVESTMENT_AMOUNT, CheckInvestmentAmount, DescribeInvestmentAmount);
    Register(ALIGNMENT_INVESTMENT_AMOUNT, CheckAlignmentInvestmentAmount, DescribeAlignmentAmount);
    Register(STAFFER_AMOUNT, CheckStafferAmount, DescribeAmount);
    Register(PRESTIGE_AMOUNT, CheckPrestigeAmount, DescribeAmount);
    // The one type that also hands over a range for its number, the range of levels that content
    // may use.
    Register(CANDIDATE_LEVEL, CheckCandidateLevel, DescribeSeat, &ContentRanges::LEVEL);
    Register(CANDIDATE_GENDER, CheckCandidateGender, DescribeGender);
    Register(TROPHY_AMOUNT, CheckTrophyAmount, DescribeTrophies);
    Register(TROPHY_CLAIMED, CheckTrophyClaimed);
    Register(ENDORSEMENT_AMOUNT, CheckEndorsementAmount, DescribeEndorsement);
    Register(REQUIRES_DLC, CheckDLCStatus);
    Register(ITEM_COUNT, CheckItemCount, DescribeItem);
    Register(IAP_BUNDLE_ACTIVE, CheckIAPBundleActive);
    Register(REAL_MONEY_VALUE_OF_PURCHASES, CheckRealMoneyValueOfPurchases);
    Register(GAME_SALE_ACTIVE, CheckGameSaleActive);
    Register(INVESTMENT_SPEED_BOOST_UNLOCKED, CheckInvestmentSpeedBoostUnlocked);
    Register(ASCENSION_LEVEL, CheckAscensionLevel, DescribeAscensions);
    Register(PULL_AMOUNT, CheckPull);
    Register(DAY_OF_THE_WEEK, CheckDayOfTheWeek);
    Register(BOUGHT_ALL_UPGRADES, CheckBoughtAllUpgrades);
    Register(BOUGHT_UPGRADE, CheckBoughtUpgrade);
    Register(EVENT_TYPE, CheckEventType);
    Register(ELEGIBLE_EVENT_MAIN_GACHA_COMPLETE, CheckElegibleEventMainGachaComplete);
    // Its entries are prerequisites themselves, so they may be of any type registered here,
    // connectors included.
    Register(LOGICAL_CONNECTOR, CheckLogicalConnectorPrerequisite);
    Register(ANNOUNCEMENT_LAST_EXECUTION, CheckAnnouncementLastExecution);
    Register(ANNOUNCEMENT_EXECUTION_AMOUNT, CheckAnnouncementExecutionAmount);
    Register(EVENT_ELIGIBLE_TEMPLATE_NAME, CheckEligibleEventTemplateName);
}
}
