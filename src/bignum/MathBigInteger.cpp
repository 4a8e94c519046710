/*
 * Raises to powers by repeated squaring and finds square roots by Newton's iteration, both on
 * whole numbers.
 */
#include "bignum/MathBigInteger.h"

namespace landslide
{

BigInteger MathBigInteger::Pow(const BigInteger& baseValue, const BigInteger& exponent)
{
    if (exponent.IsNegative())
        throw std::range_error("Big integer argument out of range: exponent");
    const std::uint64_t bits = BigInteger::ToUInt64(exponent);
    BigInteger result = bits == 0 ? 1 : baseValue;
    // The top bit is already in `result`, so the loop starts below it: exponent 5, binary 101,
    // goes from base to base^2, then to base^4 * base.
    for (int bit = static_cast<int>(exponent.BitLength()) - 2; bit >= 0; --bit)
    {
        result *= result;
        if ((bits >> bit) & 1)
            result *= baseValue;
    }
    return result;
}

// Newton's iteration falls steadily from any start above the root, and stops falling on its floor.
BigInteger MathBigInteger::Sqrt(const BigInteger& value)
{
    if (value.IsNegative())
        throw std::range_error("Big integer argument out of range: value");
    // Zero would drive the root down to 0, and the next step would divide by it.
    if (value.IsZero())
        return 0;
    BigInteger root = BigInteger(1) << static_cast<int>((value.BitLength() + 1) / 2);
    while (true)
    {
        const BigInteger next = (root + value / root) >> 1;
        if (next >= root)
            return root;
        root = next;
    }
}

}
