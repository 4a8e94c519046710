/*
 * Names the tutorials as string constants for lookups such as TutorialManager::IsTutorialFinished,
 * which IsFTUEFinished calls with FTUE. A string has to equal the name of a TutorialConfig to the
 * letter. That name is also the completion flag, so a changed string asks about a different flag,
 * not the one a player has already earned.
 */
#pragma once

namespace landslide::TutorialName
{
constexpr const char* FTUE = "ftue_basic";
constexpr const char* ADS = "ftue_ads";
constexpr const char* SPELLS = "ftue_spells";
/* The constant says update, the string upgrade; the string is what the lookup sees. */
constexpr const char* POLITICIAN_UPDATE = "ftue_politician_upgrade";
constexpr const char* POLITICIAN_SELECTION_PANEL = "ftue_politician_selection_panel";
constexpr const char* POLITICIAN_SELECTION_PANEL_CLOSE = "ftue_politician_selection_panel_close";
constexpr const char* POLITICIAN_SYSTEM_ACTIVE = "ftue_politician_system_active";
constexpr const char* POLITICIAN_SYSTEM_ACTIVE_BY_CLAIM = "ftue_politician_system_active_by_claim";
constexpr const char* FREE_DAILY_ITEM = "ftue_freeDailyItem";
constexpr const char* GUIDE_CONTRACT_SHOP = "ftue_guideToContractShop";
constexpr const char* BUY_WITH_CONTRACTS = "ftue_buyWithContract";
constexpr const char* ELECTIONS = "ftue_elections";
constexpr const char* PRESIDENT = "ftue_president";
constexpr const char* USER_EVENT_COMPLETE = "ftue_user_event_complete";
constexpr const char* USER_EVENT_INTRO = "ftue_user_event_intro";
constexpr const char* CONTRACTS = "ftue_contracts";
constexpr const char* GACHA_BOX = "ftue_gacha_box";
constexpr const char* SECRET_UPGRADES = "ftue_secret_upgrades";
constexpr const char* BANK_ACCOUNT = "ftue_bank_account_new";
constexpr const char* RETIREMENT = "ftue_retirement";
constexpr const char* ASCENSION = "ftue_ascension";
constexpr const char* ENDORSEMENTS = "ftue_endorsements";
constexpr const char* EPIC_BADGES = "ftue_epic_badges";
constexpr const char* EVENT_PROGRESSION_LEADERBOARD = "ftue_event_progression_leaderboard";
constexpr const char* BRIMWELL = "ftue_brimwell";
constexpr const char* INVESTMENT_SPEED_BOOST = "ftue_investment_speed_boost";
constexpr const char* SHOP = "ftue_shop";
constexpr const char* UPGRADES = "ftue_upgrades";
/* Here userevent is one word, while USER_EVENT_INTRO and USER_EVENT_COMPLETE split it in their
   strings. */
constexpr const char* EVENT = "ftue_userevent_active";
}
