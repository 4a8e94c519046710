/*
 * Keeps the animator parameter names as compile-time constants, so that a misspelt constant stops
 * the build, whereas a misspelt text literal would compile and only go wrong at run time. The
 * texts are compared by spelling, so capitals count.
 */
#pragma once

namespace landslide::AnimatorParameterNames
{
constexpr const char* PURCHASE = "Purchase";
constexpr const char* IDLE = "Idle";
constexpr const char* FIDGET = "Fidget";
constexpr const char* MILESTONE = "Milestone";
constexpr const char* QUANTITY = "Quantity";
constexpr const char* PURCHASABLE = "Purchasable";
constexpr const char* AD_ACTIVATED = "AdActivated";
constexpr const char* NEUTRAL_HATOFF = "NeutralHatoff";
constexpr const char* AGGRESSIVE_FIST = "AggressiveFist";
constexpr const char* ACHIEVEMENT_UNLOCKED = "AchievementUnlocked";
constexpr const char* BACKGROUND_CHANGE = "BackgroundChange";
constexpr const char* SHOW_PER_SECOND = "ShowPerSecond";
constexpr const char* INVESTMENT_SPEED_BOOST_ACTIVATED = "InvestmentSpeedBoostActivated";
constexpr const char* CLICK = "Click";
constexpr const char* ELECTED = "Elected";
constexpr const char* BLIP = "Blip";
}
