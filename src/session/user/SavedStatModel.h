#pragma once

#include "core/config/SavedRanges.h"

#include "bignum/BigInteger.h"

#include <boost/describe/class.hpp>

#include <string>

namespace landslide
{
// One statistic, counted over seven windows.
struct SavedStatModel
{
    // Since the last retirement or ascension.
    BigInteger game;
    // Since the last ascension.
    BigInteger life;
    // The best run since the last ascension.
    BigInteger lifeMax;
    BigInteger all;
    // The best run ever.
    BigInteger allMax;
    BigInteger daily;
    BigInteger weekly;

    void Add(const BigInteger& delta);

    // The window that a stat type such as "saved_life" names, or null.
    const BigInteger* Window(std::string_view statType) const;

    void ResetGameStats() { game = 0; }
    void ResetLifeStats() { life = lifeMax = 0; }
    void ResetAllStats() { all = allMax = 0; }
    void ResetDailyStats() { daily = 0; }
    void ResetWeeklyStats() { weekly = 0; }
};
BOOST_DESCRIBE_STRUCT(SavedStatModel, (), (game, life, lifeMax, all, allMax, daily, weekly))
inline auto SavedRangesOf(const SavedStatModel*)
{
    return std::tuple{
        Saved(&SavedStatModel::game, SavedRanges::STAT),    Saved(&SavedStatModel::life, SavedRanges::STAT),
        Saved(&SavedStatModel::lifeMax, SavedRanges::STAT), Saved(&SavedStatModel::all, SavedRanges::STAT),
        Saved(&SavedStatModel::allMax, SavedRanges::STAT),  Saved(&SavedStatModel::daily, SavedRanges::STAT),
        Saved(&SavedStatModel::weekly, SavedRanges::STAT)};
}
}
