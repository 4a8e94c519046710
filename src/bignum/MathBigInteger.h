#pragma once

#include "bignum/BigInteger.h"

namespace landslide
{

// Powers and roots in exact integer arithmetic. A negative exponent or radicand is a std::range_error.
class MathBigInteger
{
public:
    static BigInteger Pow(const BigInteger& baseValue, const BigInteger& exponent);

    // The base counts with two decimals; only the final result is truncated.
    // A template, so that an integer base is never taken for a float.
    template<std::floating_point T>
    static BigInteger Pow(T baseValue, const BigInteger& exponent)
    {
        return Pow(BigInteger::Hundredths(static_cast<float>(baseValue)), exponent) / Pow(100, exponent);
    }

    // The largest integer whose square is not above the value.
    static BigInteger Sqrt(const BigInteger& value);
};

}
