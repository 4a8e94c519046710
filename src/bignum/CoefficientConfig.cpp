#include "bignum/CoefficientConfig.h"

namespace landslide
{

namespace
{

// 1.15 is 23 / 20. The power is kept as an exact fraction, so that no rounding carries to the next entry.
CoefficientConfig::Table BuildTable()
{
    CoefficientConfig::Table table;
    table.reserve(CoefficientConfig::TABLE_SIZE);
    BigInteger numerator = 1;
    BigInteger denominator = 1;
    for (int tier = 0; tier < CoefficientConfig::TABLE_SIZE; ++tier)
    {
        numerator *= 23;
        denominator *= 20;
        table.emplace_back(numerator / denominator);
    }
    return table;
}

}

CoefficientConfig::Table& CoefficientConfig::costCoefficients()
{
    static Table table = BuildTable();
    return table;
}

}
