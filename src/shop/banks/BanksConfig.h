/*
 * Describes the bank accounts as they come from the config: who may use them, how much they hold,
 * what pays into them and when the weekly one resets. Each struct lists its members for reflection
 * with Boost.Describe and states its permitted values in a RangesOf overload beside it. A new
 * member therefore has to be added to the describe list as well, or code that goes through the
 * reflection won't see it. BankManager keeps pointers to the accounts, and the dialogs and buttons
 * read them through those.
 */
#pragma once

#include "bignum/BigInteger.h"
#include "core/config/ContentRanges.h"
#include "core/lifecycle/GameMode.h"
#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
struct IAPBundleConfig;

namespace BankAccountNames
{
constexpr const char* BANKED_PREMIUM = "banked_premium";
}

// The occasions that pay into an account. Each one is matched against the type of the account's
// deposit entries.
enum class BankDepositType
{
    None,
    FirstTimeProgressLevel,
    AdViewSuccess,
    DailyChallengeSuccess,
    AscensionAdViewSuccess,
};
BOOST_DESCRIBE_ENUM(BankDepositType, None, FirstTimeProgressLevel, AdViewSuccess, DailyChallengeSuccess,
                    AscensionAdViewSuccess)

struct BankDepositConfig
{
    // An entry without a type stays None, which none of the deposit callbacks ask for.
    BankDepositType type = BankDepositType::None;
    BigInteger amount;
};
BOOST_DESCRIBE_STRUCT(BankDepositConfig, (), (type, amount))
inline auto RangesOf(const BankDepositConfig*)
{
    return std::tuple{InRange(&BankDepositConfig::amount, ContentRanges::AMOUNT)};
}

struct BankAccountConfig
{
    bool IsActive() const;
    const BankDepositConfig* GetBankDepositConfig(BankDepositType type) const;
    // Falls back to Sunday for a day out of range, so 9 becomes 0. The reset calculation thus
    // always gets a valid weekday.
    int GetDayOfWeekToReset() const
    {
        return dayOfTheWeekToReset >= 0 && dayOfTheWeekToReset <= 6 ? dayOfTheWeekToReset : 0;
    }
    const IAPBundleConfig* GetIAPBundleConfig() const;

    std::string name;
    std::string resourceType;
    // 0 is none.
    BigInteger limit;
    GameMode gameMode = GameMode::None;
    bool showToaster = false;
    // Sunday is 0.
    int dayOfTheWeekToReset = 0;
    // Compared with the highest candidate level reached: from levelToShow the button may appear,
    // and from levelToUnlock it can be used.
    int levelToUnlock = 0;
    int levelToShow = 0;
    // The offshore dialog raises this to at least 1, so 0 still doesn't let an empty account be
    // bought.
    int minAmountGoldToPurchase = 0;
    // A date and time, of which only the time of day counts, in UTC.
    std::string resetHour;
    // Empty means that no bundle is sold for the account, and GetIAPBundleConfig then gives null.
    std::string iapBundleName;
    Prerequisites prereqs;
    std::vector<BankDepositConfig> deposits;
};
BOOST_DESCRIBE_STRUCT(BankAccountConfig, (),
                      (name, resourceType, limit, gameMode, showToaster, dayOfTheWeekToReset, levelToUnlock,
                       levelToShow, minAmountGoldToPurchase, resetHour, iapBundleName, prereqs, deposits))
constexpr Range<int> DAY_OF_WEEK{[](const int& day) { return day >= 0 && day <= 6; }, "a day of the week, from 0 to 6"};

inline auto RangesOf(const BankAccountConfig*)
{
    using namespace ContentRanges;
    return std::tuple{InRange(&BankAccountConfig::dayOfTheWeekToReset, DAY_OF_WEEK),
                      ContentRanges::FromZero(&BankAccountConfig::minAmountGoldToPurchase),
                      InRange(&BankAccountConfig::limit, AMOUNT),
                      InRange(&BankAccountConfig::levelToUnlock, LEVEL),
                      InRange(&BankAccountConfig::levelToShow, LEVEL),
                      MostEntries(&BankAccountConfig::deposits, 100)};
}

struct BanksConfig
{
    Prerequisites prereqs;
    // The first is the offshore account.
    std::vector<BankAccountConfig> accounts;
};
BOOST_DESCRIBE_STRUCT(BanksConfig, (), (prereqs, accounts))
inline auto RangesOf(const BanksConfig*)
{
    return std::tuple{MostEntries(&BanksConfig::accounts, 100)};
}
}
