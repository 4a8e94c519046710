/*
 * Adds a change to one statistic's windows and finds a window by its stat type. Add raises the
 * running totals first and the two maxima after them, since the maxima are compared with the new
 * run value.
 */
#include "session/user/SavedStatModel.h"

#include "core/config/SavedRanges.h"
#include "economy/stats/StatConstants.h"

namespace landslide
{
// Both maxima follow the run's value, not the running totals.
void SavedStatModel::Add(const BigInteger& delta)
{
    for (BigInteger* window : {&game, &life, &all, &daily, &weekly})
        SavedRanges::AddAmount(*window, delta);
    // With game at 5 and lifeMax at 8, a delta of 4 makes game 9 and lifts lifeMax to 9; a delta
    // of 2 leaves it at 8.
    for (BigInteger* maximum : {&lifeMax, &allMax})
        if (game > *maximum)
            *maximum = game;
}

const BigInteger* SavedStatModel::Window(std::string_view statType) const
{
    static constexpr std::pair<std::string_view, BigInteger SavedStatModel::*> WINDOWS[] = {
        {StatConstants::TYPE_SAVED_GAME, &SavedStatModel::game},
        {StatConstants::TYPE_SAVED_LIFE, &SavedStatModel::life},
        {StatConstants::TYPE_SAVED_LIFE_MAX, &SavedStatModel::lifeMax},
        {StatConstants::TYPE_SAVED_ALL, &SavedStatModel::all},
        {StatConstants::TYPE_SAVED_ALL_MAX, &SavedStatModel::allMax},
        {StatConstants::TYPE_SAVED_DAILY, &SavedStatModel::daily},
        {StatConstants::TYPE_SAVED_WEEKLY, &SavedStatModel::weekly},
    };
    for (const auto& [type, window] : WINDOWS)
        if (type == statType)
            return &(this->*window);
    // An unknown type gives null, so callers must check.
    return nullptr;
}
}
