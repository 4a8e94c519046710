/*
 * Holds one log entry, its time and its text, and describes both for saving.
 */
#pragma once

#include "core/config/SavedRanges.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace landslide
{
// One dated line of a player's log.
struct GameLogModel
{
    std::int64_t ts = 0;
    std::string msg;

    // Two entries are equal only if both time and text match.
    bool operator==(const GameLogModel&) const = default;
};
BOOST_DESCRIBE_STRUCT(GameLogModel, (), (ts, msg))
inline auto SavedRangesOf(const GameLogModel*)
{
    return std::tuple{Saved(&GameLogModel::ts, SavedRanges::TIME)};
}
}
