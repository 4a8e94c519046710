#pragma once

#include <boost/describe/enum.hpp>

namespace landslide
{
enum class GameMode
{
    // Whatever mode is current.
    None,
    Default,
    UserEvent,
};
BOOST_DESCRIBE_ENUM(GameMode, None, Default, UserEvent)
}
