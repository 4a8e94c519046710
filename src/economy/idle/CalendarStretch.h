#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>

namespace landslide
{
// A stretch of the calendar in unix seconds, from its start up to its end.
struct CalendarStretch
{
    std::int64_t from = 0;
    std::int64_t until = 0;
};
BOOST_DESCRIBE_STRUCT(CalendarStretch, (), (from, until))
}
