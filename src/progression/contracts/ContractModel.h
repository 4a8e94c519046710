#pragma once

#include "core/config/SavedRanges.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace landslide
{
struct ContractModel
{
    int currTier = 0;
    int claimedTier = 0;
    // Which analytics events have been sent.
    bool tracked = false;
    bool objectiveCompleteTracked = false;
};
BOOST_DESCRIBE_STRUCT(ContractModel, (), (currTier, claimedTier, tracked, objectiveCompleteTracked))
inline auto SavedRangesOf(const ContractModel*)
{
    return std::tuple{Saved(&ContractModel::currTier, SavedRanges::COUNT),
                      Saved(&ContractModel::claimedTier, SavedRanges::COUNT)};
}

// A daily contract that reached a tier.
struct FinishContract
{
    std::string name;
    std::string type;
    // Midnight of the server date on which it did.
    std::int64_t StartingDate = 0;
    bool IsClaimed = false;
};
BOOST_DESCRIBE_STRUCT(FinishContract, (), (name, type, StartingDate, IsClaimed))
inline auto SavedRangesOf(const FinishContract*)
{
    return std::tuple{Saved(&FinishContract::StartingDate, SavedRanges::TIME)};
}
}
