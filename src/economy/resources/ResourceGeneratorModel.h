#pragma once

#include <boost/describe/class.hpp>

namespace landslide
{
struct ResourceGeneratorModel
{
    // Produced and not yet collected.
    int generatedAmount = 0;
    float generatorTime = 0;
};
BOOST_DESCRIBE_STRUCT(ResourceGeneratorModel, (), (generatedAmount, generatorTime))
}
