/*
 * Gathers the texts that name stats, so that the code that registers a stat and the code that
 * looks it up agree on the spelling. Saves hold such names too, as the list at the end shows, so a
 * changed text may no longer match what was saved. These are plain character pointers: compare
 * them as std::string_view, since == between two of them compares addresses.
 */
#pragma once

#include <array>
#include <string_view>

namespace landslide
{
namespace StatConstants
{
// Compare these as a whole: "saved_life" and "saved_all" are also the beginnings of their "_max"
// counterparts.
constexpr const char* TYPE_GAMEPLAY = "gameplay";
constexpr const char* TYPE_SAVED_GAME = "saved_game";
constexpr const char* TYPE_SAVED_LIFE = "saved_life";
constexpr const char* TYPE_SAVED_LIFE_MAX = "saved_life_max";
constexpr const char* TYPE_SAVED_ALL = "saved_all";
constexpr const char* TYPE_SAVED_ALL_MAX = "saved_all_max";
constexpr const char* TYPE_SAVED_DAILY = "saved_daily";
constexpr const char* TYPE_SAVED_WEEKLY = "saved_weekly";

// The two generator prefixes below begin with this one, so a test for it matches their stats as
// well; test for the longer ones first.
constexpr const char* PRE_RESOURCE = "resource_";
constexpr const char* PRE_RESOURCE_GENERATOR_BONUS = "resource_generator_bonus_";
constexpr const char* PRE_RESOURCE_GENERATOR_INTERVAL = "resource_generator_interval_";
constexpr const char* PRE_SPELL_COOLDOWN = "spell_cooldown_";
constexpr const char* PRE_SPELL_DURATION = "spell_duration_";
constexpr const char* PRE_INVESTMENT_BONUS = "investment_bonus_";
constexpr const char* PRE_INVESTMENT_COST = "investment_cost_";
constexpr const char* PRE_INVESTMENT_SPEED = "investment_speed_";
constexpr const char* PRE_INVESTMENT_COUNT = "investment_count_";
constexpr const char* PRE_INVESTMENT_EARNED = "investment_earned_";
constexpr const char* PRE_ALIGNMENT_SELECT = "alignment_select_";
constexpr const char* PRE_SPELL_CAST = "spell_cast_count_";
// Brings its own underscore, as the prefixes do, so it can be joined straight to a name.
constexpr const char* SUF_SPENT = "_spent";

// The six names down to STAT_ELECTION_GOAL are those that GameplayStatManager registers in its own
// setup.
constexpr const char* STAT_CLICK_BONUS = "click_bonus";
constexpr const char* STAT_STAFFERS = "staffers";
constexpr const char* STAT_STAFFER_BONUS = "staffer_bonus";
// Also begins with PRE_INVESTMENT_BONUS, though it belongs to no single investment.
constexpr const char* STAT_INVESTMENT_BONUS_FROM_PRESTIGE_PERCENT = "investment_bonus_from_prestige_percent";
constexpr const char* STAT_ELECTION_FUNDS = "election_funds";
constexpr const char* STAT_ELECTION_GOAL = "election_goal";
constexpr const char* STAT_GAME_TIME = "game_time";
constexpr const char* STAT_CLICKS = "clicks";
constexpr const char* STAT_UPGRADES_PURCHASED = "upgrades_purchased";
constexpr const char* STAT_CANDIDATE_ELECTED = "candidate_elected";
// Equals PRE_ALIGNMENT_SELECT followed by "any", so no alignment may go by that name.
constexpr const char* STAT_ALIGNMENT_SELECT_ANY = "alignment_select_any";
constexpr const char* STAT_RETIRE = "retire";
constexpr const char* STAT_ASCEND = "ascend";
constexpr const char* STAT_GACHA_PULLS = "gacha_pulls";
constexpr const char* STAT_POLITICIAN_UPGRADE = "politician_upgrade";
constexpr const char* STAT_ENCHANTMENT_ITEM_UPGRADE = "enchantment_item_upgrade";
constexpr const char* STAT_DAILY_MISSIONS = "daily_missions";
constexpr const char* STAT_RANK_UP_LOBBY = "rank_up_lobby";
constexpr const char* STAT_OFFSHORE_EARNED = "offshore_earned";

constexpr const char* LOG_PREMIUM = "premium";
constexpr const char* LOG_ADS = "ads";

constexpr const char* REPOPULATED_LIFETIME_STATS = "repopulated_lifetime_stats";

// Older saves counted these; they are dropped on loading.
constexpr std::array<std::string_view, 5> SAVED_STATS_BLACKLIST{
    "resource_Points_from_clicks", "resource_Points_from_elections", "resource_Points_from_investments",
    "resource_Points_from_staffers", "endorsement_reclaims"};
}
}
