#pragma once

#include "bignum/BigInteger.h"

#include <optional>
#include <vector>

namespace landslide
{

// The growth of investment prices, worked out once: entry n is 1.15^(n + 1), rounded down.
class CoefficientConfig
{
public:
    using Table = std::vector<std::optional<BigInteger>>;

    static constexpr int TABLE_SIZE = 3000;

    // Built by the first call on any thread, while other callers wait, and kept until the process ends.
    // The first TABLE_SIZE entries are always present; the main thread may append dearer tiers, with gaps.
    static Table& costCoefficients();
};

}
