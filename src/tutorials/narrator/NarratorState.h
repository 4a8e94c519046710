#pragma once

#include <boost/describe/enum.hpp>

namespace landslide
{
// The narrator's poses, each named as its animation is.
enum class NarratorState
{
    idle,
    money_b,
    notification,
    pointing,
    thumbup,
};
BOOST_DESCRIBE_ENUM(NarratorState, idle, money_b, notification, pointing, thumbup)
}
