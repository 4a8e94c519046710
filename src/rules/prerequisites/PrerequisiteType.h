/*
 * Supplies the texts that name each kind of condition in the "type" of a prerequisite record.
 * PrerequisiteHelper reads that text from a record, looks up the check registered under it, and
 * builds the sentence's key from it, so "timer" gives "prereq_timer". Changing a value here
 * therefore cuts off content and localized texts that still use the old one.
 */
#pragma once

namespace landslide
{
namespace PrerequisiteType
{
/* Also a probe: CheckRanges refuses unknown types only once this one is registered, so content
   read before registration is not refused for its types. */
constexpr const char* START = "start";
constexpr const char* END = "end";
constexpr const char* DISABLED = "disabled";
constexpr const char* PLATFORM = "platform";
constexpr const char* GAME_MODE = "gameMode";
constexpr const char* COUNTER = "counter";
constexpr const char* FLAG = "flag";
constexpr const char* TAG = "tag";
/* GetExpirationTimerPrerequisite compares with this, and takes only entries whose "bool" is false. */
constexpr const char* TIMER = "timer";
constexpr const char* STAT_VALUE = "statValue";
constexpr const char* HAS_UPGRADE = "hasUpgrade";
constexpr const char* HAS_ALIGNMENT = "hasAlignment";
constexpr const char* UNLOCK_INVESTMENT = "unlockInvestment";
constexpr const char* INVESTMENT_AMOUNT = "investmentAmount";
constexpr const char* ALIGNMENT_INVESTMENT_AMOUNT = "alignmentInvestmentAmount";
constexpr const char* STAFFER_AMOUNT = "stafferAmount";
constexpr const char* PRESTIGE_AMOUNT = "prestigeAmount";
constexpr const char* CANDIDATE_LEVEL = "candidateLevel";
constexpr const char* CANDIDATE_GENDER = "candidateGender";
constexpr const char* TROPHY_AMOUNT = "trophyAmount";
constexpr const char* TROPHY_CLAIMED = "trophyClaimed";
constexpr const char* ENDORSEMENT_AMOUNT = "endorsementAmount";
constexpr const char* REQUIRES_DLC = "requiresDLC";
constexpr const char* ITEM_COUNT = "itemCount";
constexpr const char* IAP_BUNDLE_ACTIVE = "iapBundleActive";
constexpr const char* REAL_MONEY_VALUE_OF_PURCHASES = "realMoneyValueOfPurchases";
constexpr const char* GAME_SALE_ACTIVE = "gameSaleActive";
constexpr const char* INVESTMENT_SPEED_BOOST_UNLOCKED = "investmentSpeedBoostUnlocked";
constexpr const char* ASCENSION_LEVEL = "ascensionLevel";
constexpr const char* PULL_AMOUNT = "pullAmount";
constexpr const char* DAY_OF_THE_WEEK = "dayOfTheWeek";
constexpr const char* BOUGHT_ALL_UPGRADES = "boughtAllUpgrades";
constexpr const char* BOUGHT_UPGRADE = "boughtUpgrade";
constexpr const char* EVENT_TYPE = "eventType";
constexpr const char* ELEGIBLE_EVENT_MAIN_GACHA_COMPLETE = "elegibleEventMainGachaBoxComplete";
/* Such a record carries further records under "prerequisites", which CheckRanges walks
   recursively. */
constexpr const char* LOGICAL_CONNECTOR = "logicalConnector";
constexpr const char* ANNOUNCEMENT_LAST_EXECUTION = "announcementLastExecution";
constexpr const char* ANNOUNCEMENT_EXECUTION_AMOUNT = "announcementExecutionAmount";
constexpr const char* EVENT_ELIGIBLE_TEMPLATE_NAME = "eligibleEventTemplateName";
}
}
