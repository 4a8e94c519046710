#pragma once

#include "core/config/SavedRanges.h"

#include "bignum/BigInteger.h"

#include <boost/describe/class.hpp>

#include <string>

namespace landslide
{
struct CandidateModel
{
    // Empty until a candidate is chosen.
    std::string alignment;
    std::string gender;
    int level = 0;
    // Funds collected towards the current goal.
    BigInteger progress;
};
BOOST_DESCRIBE_STRUCT(CandidateModel, (), (alignment, gender, level, progress))
inline auto SavedRangesOf(const CandidateModel*)
{
    return std::tuple{Saved(&CandidateModel::level, SavedRanges::COUNT),
                      Saved(&CandidateModel::progress, SavedRanges::AMOUNT)};
}
}
