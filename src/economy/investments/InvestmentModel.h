#pragma once

#include <boost/describe/class.hpp>

namespace landslide
{
struct InvestmentModel
{
    int amount = 0;
    // Seconds towards the next payout, already scaled by the speed factor.
    float productionTime = 0;
};
BOOST_DESCRIBE_STRUCT(InvestmentModel, (), (amount, productionTime))
}
