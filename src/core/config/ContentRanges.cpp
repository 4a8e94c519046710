#include "core/config/ContentRanges.h"

namespace landslide
{
bool ContentRanges::IsAmount(const BigInteger& amount)
{
    static const BigInteger LONGEST(std::string(MOST_DIGITS, '9'));
    return amount >= 0 && amount <= LONGEST;
}

bool ContentRanges::IsPositiveAmount(const BigInteger& amount)
{
    return amount > 0 && IsAmount(amount);
}
}
