/*
 * Holds what is saved about an announcement, with its members described for reflection and a
 * permitted range for each.
 */
#pragma once

#include "core/config/SavedRanges.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace landslide
{
struct AnnouncementModel
{
    std::int64_t lastExecution = 0;
    // Presentations after the first.
    int executionAmount = 0;
};
BOOST_DESCRIBE_STRUCT(AnnouncementModel, (), (lastExecution, executionAmount))
inline auto SavedRangesOf(const AnnouncementModel*)
{
    // A field added to the struct needs an entry here as well as in the description above.
    return std::tuple{Saved(&AnnouncementModel::lastExecution, SavedRanges::TIME),
                      Saved(&AnnouncementModel::executionAmount, SavedRanges::COUNT)};
}
}
