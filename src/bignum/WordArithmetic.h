#pragma once

#include "bignum/DigitsArray.h"

#include <bit>

// The steps on bare magnitudes that a big integer's operations are made of. Words run from the least
// significant up, and a result may share its words with an operand.
namespace landslide::words
{

using Word = DigitsArray::Word;
using DoubleWord = __uint128_t;

constexpr int WORD_BITS = 64;

constexpr Word Low(DoubleWord value)
{
    return static_cast<Word>(value);
}

constexpr Word High(DoubleWord value)
{
    return static_cast<Word>(value >> WORD_BITS);
}

constexpr DoubleWord Join(Word high, Word low)
{
    return (static_cast<DoubleWord>(high) << WORD_BITS) | low;
}

// The high word of the pair once it is shifted left by 0 to 63 bits.
constexpr Word ShiftPair(Word high, Word low, int shift)
{
    return (high << shift) | (low >> 1 >> (WORD_BITS - 1 - shift));
}

inline int Compare(const DigitsArray& left, const DigitsArray& right)
{
    if (left.Count() != right.Count())
        return left.Count() < right.Count() ? -1 : 1;
    const Word* a = left.Data();
    const Word* b = right.Data();
    for (std::size_t i = left.Count(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

// result = a + b, where b is not the longer; returns the carry.
inline Word Add(Word* result, const Word* a, std::size_t aCount, const Word* b, std::size_t bCount)
{
    Word carry = 0;
    std::size_t i = 0;
    for (; i < bCount; ++i)
    {
        const DoubleWord sum = static_cast<DoubleWord>(a[i]) + b[i] + carry;
        result[i] = Low(sum);
        carry = High(sum);
    }
    for (; i < aCount; ++i)
        carry = __builtin_add_overflow(a[i], carry, &result[i]);
    return carry;
}

// result = a - b, where b is not the greater.
inline void Subtract(Word* result, const Word* a, std::size_t aCount, const Word* b, std::size_t bCount)
{
    Word borrow = 0;
    for (std::size_t i = 0; i < aCount; ++i)
    {
        const DoubleWord difference = static_cast<DoubleWord>(a[i]) - (i < bCount ? b[i] : 0) - borrow;
        result[i] = Low(difference);
        borrow = High(difference) & 1;
    }
}

// result = a * factor + carry; returns the word above the result.
inline Word Multiply(Word* result, const Word* a, std::size_t count, Word factor, Word carry = 0)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        const DoubleWord product = static_cast<DoubleWord>(a[i]) * factor + carry;
        result[i] = Low(product);
        carry = High(product);
    }
    return carry;
}

// result += a * factor; returns the carry.
inline Word AddProduct(Word* result, const Word* a, std::size_t count, Word factor)
{
    Word carry = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const DoubleWord sum = static_cast<DoubleWord>(a[i]) * factor + result[i] + carry;
        result[i] = Low(sum);
        carry = High(sum);
    }
    return carry;
}

// result -= a * factor; returns the borrow.
inline Word SubtractProduct(Word* result, const Word* a, std::size_t count, Word factor)
{
    Word borrow = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const DoubleWord product = static_cast<DoubleWord>(a[i]) * factor + borrow;
        borrow = High(product) + (result[i] < Low(product));
        result[i] -= Low(product);
    }
    return borrow;
}

// Divides by one word through its reciprocal (Möller and Granlund, "Improved division by invariant
// integers"): two multiplications a word are cheaper than the processor's division.
class WordDivisor
{
public:
    explicit constexpr WordDivisor(Word divisor)
        : m_shift(std::countl_zero(divisor)), m_divisor(divisor << m_shift),
          m_reciprocal(Low(Join(~m_divisor, ~Word{0}) / m_divisor))
    {
    }

    // quotient = a / divisor, for at least one word; returns the remainder.
    Word Divide(Word* quotient, const Word* a, std::size_t count) const
    {
        Word remainder = ShiftPair(0, a[count - 1], m_shift);
        for (std::size_t i = count - 1; i > 0; --i)
            quotient[i] = Step(remainder, ShiftPair(a[i], a[i - 1], m_shift));
        quotient[0] = Step(remainder, a[0] << m_shift);
        return remainder >> m_shift;
    }

private:
    Word Step(Word& remainder, Word next) const
    {
        const DoubleWord estimate = static_cast<DoubleWord>(m_reciprocal) * remainder + Join(remainder, next);
        Word quotient = High(estimate) + 1;
        remainder = next - quotient * m_divisor;

        // The estimate is one too high about half the time; one too low, hardly ever.
        const bool tooHigh = remainder > Low(estimate);
        quotient -= tooHigh;
        remainder += tooHigh ? m_divisor : 0;
        if (remainder >= m_divisor) [[unlikely]]
        {
            ++quotient;
            remainder -= m_divisor;
        }
        return quotient;
    }

    int m_shift;
    Word m_divisor;
    Word m_reciprocal;
};

}
