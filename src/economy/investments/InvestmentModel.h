#pragma once

#include "core/config/SavedRanges.h"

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
inline auto SavedRangesOf(const InvestmentModel*)
{
    return std::tuple{Saved(&InvestmentModel::amount, SavedRanges::FLOORS),
                      Saved(&InvestmentModel::productionTime, SavedRanges::CYCLE_SECONDS)};
}
}
