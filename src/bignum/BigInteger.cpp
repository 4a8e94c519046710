/*
 * Does the arithmetic of a signed integer kept as a magnitude, an array of words with the lowest
 * first, and a separate sign flag. The helpers work on magnitudes alone, and the members choose
 * the operands and the sign around them. An operation allocates room for its longest possible
 * result, fills it, and then calls ResetDataUsed so that no zero word is left on top. Comparison,
 * the test for zero and BitLength rely on that. The flag may be set on a zero, so code that must
 * tell zero from a negative asks IsNegative instead.
 */
#include "bignum/BigInteger.h"

#include "bignum/WordArithmetic.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace landslide
{

namespace
{

using words::DoubleWord;
using words::Word;
using words::WORD_BITS;

// Words above the top read as zero, so operands of different lengths can be walked together and a
// shift can look one word past the end.
Word WordAt(const DigitsArray& digits, std::size_t index)
{
    return index < digits.Count() ? digits.Data()[index] : 0;
}

// Always adds a word on top, and leaves it there even when it is zero.
Word* ShiftLeft(DigitsArray& result, const DigitsArray& digits, std::size_t bits)
{
    // With 64-bit words, a shift by 70 is one whole word of zeros at the bottom and 6 bits within
    // the words.
    const std::size_t wholeWords = bits / WORD_BITS;
    Word* shifted = result.Allocate(digits.Count() + wholeWords + 1);
    std::fill_n(shifted, wholeWords, 0);
    // Runs one step past the last word to catch the bits that are pushed out of it.
    for (std::size_t i = 0; i <= digits.Count(); ++i)
        shifted[wholeWords + i] =
            words::ShiftPair(WordAt(digits, i), i > 0 ? WordAt(digits, i - 1) : 0, bits % WORD_BITS);
    return shifted;
}

void ShiftRight(DigitsArray& result, const DigitsArray& digits, std::size_t bits)
{
    // Capped at the length, so shifting everything out gives zero: two 64-bit words shifted by 200
    // bits drop min(3, 2) = 2 words and none are left.
    const std::size_t wholeWords = std::min(bits / WORD_BITS, digits.Count());
    Word* shifted = result.Allocate(digits.Count() - wholeWords);
    for (std::size_t i = wholeWords; i < digits.Count(); ++i)
        shifted[i - wholeWords] = words::Low(words::Join(WordAt(digits, i + 1), WordAt(digits, i)) >> bits % WORD_BITS);
    result.ResetDataUsed();
}

void Shift(DigitsArray& result, const DigitsArray& digits, std::int64_t bitsLeft)
{
    if (bitsLeft < 0)
        ShiftRight(result, digits, static_cast<std::size_t>(-bitsLeft));
    else
        ShiftLeft(result, digits, static_cast<std::size_t>(bitsLeft));
    // ShiftLeft keeps its extra top word because MultiDivide needs it, so the result is trimmed
    // here.
    result.ResetDataUsed();
}

// The shorter operand counts as padded with zero words, and the result starts at the length of the
// longer one.
template<typename Operation>
void CombineBits(DigitsArray& result, const DigitsArray& left, const DigitsArray& right, Operation operation)
{
    Word* combined = result.Allocate(std::max(left.Count(), right.Count()));
    for (std::size_t i = 0; i < result.Count(); ++i)
        combined[i] = operation(WordAt(left, i), WordAt(right, i));
    result.ResetDataUsed();
}

// Judged from the top words alone, so it is right or one too high.
Word EstimateQuotientWord(const Word* window, const Word* divisor, std::size_t count)
{
    // Needs a divisor of at least two words, as the second is read below, with the top bit of its
    // highest word set.
    const Word top = divisor[count - 1];
    const DoubleWord dividend = words::Join(window[count], window[count - 1]);
    // When the window's top word reaches the divisor's, the true ratio would not fit a word, so
    // the largest word is the first guess.
    Word estimate = window[count] >= top ? ~Word{0} : words::Low(dividend / top);
    DoubleWord rest = dividend - static_cast<DoubleWord>(estimate) * top;
    // The divisor's second word corrects the guess. With decimal digits for words, 412 by 59
    // starts at 41 / 5 = 8, rest 1. As 8 * 9 > 12 it drops to 7, rest 6, and as 7 * 9 > 62 to 6,
    // rest 11. A rest longer than one word ends the loop, since no product of two words can exceed
    // it then.
    while (words::High(rest) == 0 &&
           static_cast<DoubleWord>(estimate) * divisor[count - 2] > words::Join(words::Low(rest), window[count - 2]))
    {
        --estimate;
        rest += top;
    }
    return estimate;
}

// Takes the divisor out of a window one word longer as often as it goes, and returns how often.
Word ReduceWindow(Word* window, const Word* divisor, std::size_t count)
{
    Word quotient = EstimateQuotientWord(window, divisor, count);
    // A borrow greater than the window's top word means that the estimate was one too high and the
    // window went below zero. Adding the divisor back once repairs it, and the carry of that
    // addition cancels the borrow, so it is dropped.
    if (words::SubtractProduct(window, divisor, count, quotient) > window[count])
    {
        --quotient;
        words::Add(window, window, count, divisor, count);
    }
    // What is left is less than the divisor and fits in count words. The zero is stored because
    // the remainder is read from this same array at the end.
    window[count] = 0;
    return quotient;
}

// Knuth's Algorithm D. Both operands are shifted until the divisor's top bit is set, which keeps
// the estimates close.
void MultiDivide(const DigitsArray& left, const DigitsArray& right, DigitsArray& quotient, DigitsArray* remainder)
{
    // Expects a divisor of two words or more, without a zero on top, and a dividend at least as
    // long. Shifting both by the same amount leaves the quotient as it is and scales only the
    // remainder.
    const std::size_t count = right.Count();
    const int shift = std::countl_zero(right.Data()[count - 1]);
    DigitsArray shiftedLeft;
    DigitsArray shiftedRight;
    Word* rest = ShiftLeft(shiftedLeft, left, shift);
    const Word* divisor = ShiftLeft(shiftedRight, right, shift);

    // Five words by two give four quotient words: the shifted dividend has six, and three-word
    // windows start at 3, 2, 1 and 0. They go from the top down, as each leaves its rest to the
    // next.
    Word* result = quotient.Allocate(left.Count() - count + 1);
    for (std::size_t i = quotient.Count(); i-- > 0;)
        result[i] = ReduceWindow(rest + i, divisor, count);
    if (remainder)
    {
        // The windows were reduced in place, so the shifted dividend now holds the remainder,
        // still shifted, and is moved back.
        shiftedLeft.ResetDataUsed();
        ShiftRight(*remainder, shiftedLeft, shift);
    }
}

void SingleDivide(const DigitsArray& left, Word divisor, DigitsArray& quotient, DigitsArray* remainder)
{
    const Word* dividend = left.Data();
    Word* result = quotient.Allocate(left.Count());
    Word rest = 0;
    // A dividend of one word is settled by the machine's own division, without setting up a
    // WordDivisor.
    if (left.Count() == 1)
    {
        rest = dividend[0] % divisor;
        result[0] = dividend[0] / divisor;
    }
    else
        rest = words::WordDivisor(divisor).Divide(result, dividend, left.Count());
    if (remainder)
        *remainder = DigitsArray(rest);
}

// The quotient comes in as zero.
void DivideMagnitudes(const DigitsArray& left, const DigitsArray& right, DigitsArray& quotient, DigitsArray* remainder)
{
    if (right.Count() == 0)
        throw BigInteger::DivideByZeroError("Attempted to divide a big integer by zero.");
    // A shorter dividend is the smaller number, so the quotient stays zero and the dividend itself
    // is the remainder.
    if (left.Count() < right.Count())
    {
        if (remainder)
            *remainder = left;
    }
    else if (right.Count() == 1)
        SingleDivide(left, right.Data()[0], quotient, remainder);
    else
        MultiDivide(left, right, quotient, remainder);
    quotient.ResetDataUsed();
}

template<typename T>
T ToMachineInteger(const DigitsArray& digits, bool negative)
{
    using Limits = std::numeric_limits<T>;
    // The lowest value has a magnitude one above the highest: for 16 bits, -32768 passes and 32768
    // throws. An unsigned type has a lowest value of 0, so its limit for negatives is 0 and -1
    // throws.
    const Word limit = negative ? 0 - static_cast<Word>(Limits::min()) : static_cast<Word>(Limits::max());
    const Word magnitude = WordAt(digits, 0);
    if (digits.Count() > 1 || magnitude > limit)
        throw std::overflow_error("A big integer is outside the range of the type it is converted to.");
    return static_cast<T>(negative ? 0 - magnitude : magnitude);
}

}

BigInteger::BigInteger(std::span<const std::uint8_t> bytes)
{
    // Rounded up to whole words: nine bytes take two words of eight.
    Word* result = m_digits.Allocate((bytes.size() + sizeof(Word) - 1) / sizeof(Word));
    // The bytes are merged in with OR, so the words must start at zero.
    std::fill_n(result, m_digits.Count(), 0);
    // Walks from the last byte, the lowest: 0x01 0x02 puts 0x02 at bit 0 and 0x01 at bit 8, which
    // makes 258.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        result[i / sizeof(Word)] |= Word{bytes[bytes.size() - 1 - i]} << (i % sizeof(Word) * 8);
    m_digits.ResetDataUsed();
}

std::size_t BigInteger::BitLength() const
{
    // Zero has no top word to look at, so it is answered first.
    return IsZero() ? 0 : m_digits.Count() * WORD_BITS - std::countl_zero(m_digits.Data()[m_digits.Count() - 1]);
}

std::size_t BigInteger::GetHashCode() const
{
    // Starts from IsNegative and not the flag, since a zero with the flag set equals a plain zero
    // and must hash like it.
    std::size_t hash = IsNegative();
    for (std::size_t index = 0; index < m_digits.Count(); ++index)
        hash = hash * 1000003 ^ std::hash<Word>{}(m_digits.Data()[index]);
    return hash;
}

int BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide)
{
    if (leftSide.IsNegative() != rightSide.IsNegative())
        return leftSide.IsNegative() ? -1 : 1;
    const int order = words::Compare(leftSide.m_digits, rightSide.m_digits);
    // Of two negative values, the one with the greater magnitude is the smaller.
    return leftSide.IsNegative() ? -order : order;
}

BigInteger BigInteger::Negate() const
{
    BigInteger result = *this;
    result.m_negative = !m_negative;
    return result;
}

BigInteger BigInteger::Add(const BigInteger& leftSide, const BigInteger& rightSide)
{
    return AddSigned(leftSide, rightSide, rightSide.m_negative);
}

// Adds with the right sign reversed, which saves making a negated copy.
BigInteger BigInteger::Subtract(const BigInteger& leftSide, const BigInteger& rightSide)
{
    return AddSigned(leftSide, rightSide, !rightSide.m_negative);
}

BigInteger BigInteger::AddSigned(const BigInteger& left, const BigInteger& right, bool rightNegative)
{
    const bool sameSign = left.m_negative == rightNegative;
    // An addition needs only the longer operand first, but a difference needs the greater
    // magnitude first, or it would end in a borrow.
    const bool leftLeads =
        sameSign ? left.m_digits.Count() >= right.m_digits.Count() : words::Compare(left.m_digits, right.m_digits) >= 0;
    const DigitsArray& a = leftLeads ? left.m_digits : right.m_digits;
    const DigitsArray& b = leftLeads ? right.m_digits : left.m_digits;

    BigInteger result;
    // The leading operand gives the sign. For 3 - 5 the right side counts as negative and leads,
    // so 5 - 3 = 2 becomes -2.
    result.m_negative = leftLeads ? left.m_negative : rightNegative;
    // Equal signs add one word for the carry; a difference never outgrows its larger operand.
    Word* sum = result.m_digits.Allocate(a.Count() + sameSign);
    if (sameSign)
        sum[a.Count()] = words::Add(sum, a.Data(), a.Count(), b.Data(), b.Count());
    else
        words::Subtract(sum, a.Data(), a.Count(), b.Data(), b.Count());
    result.m_digits.ResetDataUsed();
    return result;
}

// Schoolbook: the game's amounts stay far below the length at which a cleverer method pays.
BigInteger BigInteger::Multiply(const BigInteger& leftSide, const BigInteger& rightSide)
{
    const bool leftLeads = leftSide.m_digits.Count() >= rightSide.m_digits.Count();
    const DigitsArray& a = leftLeads ? leftSide.m_digits : rightSide.m_digits;
    const DigitsArray& b = leftLeads ? rightSide.m_digits : leftSide.m_digits;

    BigInteger result;
    // Returns before b's first word is read, which a zero does not have.
    if (b.Count() == 0)
        return result;
    result.m_negative = leftSide.m_negative != rightSide.m_negative;
    Word* product = result.m_digits.Allocate(a.Count() + b.Count());
    // The first row writes its words, so the product need not be cleared. Each later row adds onto
    // them one word higher and puts its carry into the next word, not yet written.
    product[a.Count()] = words::Multiply(product, a.Data(), a.Count(), b.Data()[0]);
    for (std::size_t i = 1; i < b.Count(); ++i)
        product[a.Count() + i] = words::AddProduct(product + i, a.Data(), a.Count(), b.Data()[i]);
    result.m_digits.ResetDataUsed();
    return result;
}

BigInteger BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide)
{
    BigInteger quotient;
    quotient.m_negative = leftSide.m_negative != rightSide.m_negative;
    DivideMagnitudes(leftSide.m_digits, rightSide.m_digits, quotient.m_digits, nullptr);
    return quotient;
}

// Together with Divide this keeps left = quotient * right + remainder: -7 by 2 gives -3 and -1.
BigInteger BigInteger::Modulus(const BigInteger& leftSide, const BigInteger& rightSide)
{
    DigitsArray quotient;
    BigInteger remainder;
    remainder.m_negative = leftSide.m_negative;
    DivideMagnitudes(leftSide.m_digits, rightSide.m_digits, quotient, &remainder.m_digits);
    return remainder;
}

BigInteger BigInteger::operator<<(int shiftCount) const
{
    BigInteger result;
    result.m_negative = m_negative;
    Shift(result.m_digits, m_digits, shiftCount);
    return result;
}

// Only the magnitude moves, so -5 >> 1 is -2, where a two's complement shift would give -3.
BigInteger BigInteger::operator>>(int shiftCount) const
{
    BigInteger result;
    result.m_negative = m_negative;
    // Widened before the minus, because the lowest int has no positive counterpart.
    Shift(result.m_digits, m_digits, -std::int64_t{shiftCount});
    return result;
}

// The signs are left out, so the result is never negative: -6 & 3 is 2.
BigInteger BigInteger::operator&(const BigInteger& right) const
{
    BigInteger result;
    CombineBits(result.m_digits, m_digits, right.m_digits, std::bit_and<>());
    return result;
}

BigInteger BigInteger::operator|(const BigInteger& right) const
{
    BigInteger result;
    CombineBits(result.m_digits, m_digits, right.m_digits, std::bit_or<>());
    return result;
}

BigInteger BigInteger::operator^(const BigInteger& right) const
{
    BigInteger result;
    CombineBits(result.m_digits, m_digits, right.m_digits, std::bit_xor<>());
    return result;
}

// The range is that of 16 bits, though the return type is wider: 40000 throws here and passes in
// ToUInt16.
std::int32_t BigInteger::ToInt16(const BigInteger& value)
{
    return ToMachineInteger<std::int16_t>(value.m_digits, value.m_negative);
}

std::uint32_t BigInteger::ToUInt16(const BigInteger& value)
{
    return ToMachineInteger<std::uint16_t>(value.m_digits, value.m_negative);
}

std::int32_t BigInteger::ToInt32(const BigInteger& value)
{
    return ToMachineInteger<std::int32_t>(value.m_digits, value.m_negative);
}

std::uint32_t BigInteger::ToUInt32(const BigInteger& value)
{
    return ToMachineInteger<std::uint32_t>(value.m_digits, value.m_negative);
}

std::int64_t BigInteger::ToInt64(const BigInteger& value)
{
    return ToMachineInteger<std::int64_t>(value.m_digits, value.m_negative);
}

std::uint64_t BigInteger::ToUInt64(const BigInteger& value)
{
    return ToMachineInteger<std::uint64_t>(value.m_digits, value.m_negative);
}

}
