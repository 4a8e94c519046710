/*
 * Runs the same operations on BigInteger and on GMP and expects equal results. Draw supplies
 * random operands, From carries a GMP value across as decimal text, and ExpectSame compares text,
 * value and sign. Random rounds are joined by fixed sweeps over word boundaries, decimal lengths
 * and radixes, and the last test checks the cost coefficients against exact fractions.
 */
#include "bignum/BigInteger.h"
#include "bignum/CoefficientConfig.h"
#include "bignum/MathBigInteger.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <future>
#include <random>

namespace landslide
{
namespace
{

// Words like these make carries ripple and the estimates of long division miss.
constexpr std::uint64_t AWKWARD_WORDS[] = {0, 1, 0xFFFFFFFF, 1ull << 32, (1ull << 63) - 1, 1ull << 63, ~1ull, ~0ull};

class BigIntegerDifferential : public testing::Test
{
protected:
    // Up to 21 words, which is 404 digits.
    mpz_class Draw()
    {
        // Decided once for the whole value, so that awkward words sit next to each other and a
        // carry can run through several of them.
        const bool awkward = m_random() % 2;
        mpz_class value;
        // Half of the draws have at most 5 words, so short numbers are not crowded out. A count of
        // 0 leaves the value 0.
        for (auto count = m_random() % (m_random() % 2 ? 6 : 22); count > 0; --count)
            value = (value << 64) + static_cast<unsigned long>(awkward ? AWKWARD_WORDS[m_random() % 8] : m_random());
        // Drops up to 63 bits, so that the top word is not always a full one.
        if (m_random() % 2)
            value >>= m_random() % 64;
        return m_random() % 2 ? value : -value;
    }

    // A fixed seed makes a failure repeat. Each test gets a new fixture and so starts the sequence
    // afresh.
    std::mt19937_64 m_random{20260101};
};

BigInteger From(const mpz_class& value)
{
    // Goes through the text constructor, so an error in reading decimals would show up in all of
    // these tests.
    return BigInteger(value.get_str());
}

mpz_class Power(const mpz_class& base, unsigned long exponent)
{
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), exponent);
    return result;
}

// Equality as well as text, since a stray leading zero word can print correctly.
void ExpectSame(const BigInteger& actual, const mpz_class& expected)
{
    EXPECT_EQ(actual.ToString(), expected.get_str());
    EXPECT_EQ(actual, From(expected));
    EXPECT_EQ(actual.IsNegative(), expected < 0);
}

void ExpectSameArithmetic(const mpz_class& left, const mpz_class& right)
{
    SCOPED_TRACE(left.get_str() + " and " + right.get_str());
    const BigInteger a = From(left);
    const BigInteger b = From(right);
    ExpectSame(a + b, left + right);
    ExpectSame(a - b, left - right);
    ExpectSame(a * b, left * right);
    EXPECT_EQ(BigInteger::Compare(a, b), (left > right) - (left < right));
    // GMP cannot divide by zero either, so there is nothing to compare.
    if (right == 0)
        return;
    // Both sides cut towards zero and give the remainder the sign of the dividend: -7 by 2 is -3,
    // remainder -1.
    ExpectSame(a / b, left / right);
    ExpectSame(a % b, left % right);
}

TEST_F(BigIntegerDifferential, ArithmeticAgrees)
{
    // Stops after the first failing round, which keeps the log to one pair of operands or two.
    for (int round = 0; round < 10000 && !HasFailure(); ++round)
    {
        const mpz_class left = Draw();
        const mpz_class right = Draw();
        ExpectSameArithmetic(left, right);
        // Just short of a multiple, the top words promise one more than the divisor goes in.
        ExpectSameArithmetic(left * right + (round % 3 - 1), right);
    }
}

TEST_F(BigIntegerDifferential, ArithmeticAgreesAroundWordBoundaries)
{
    std::vector<mpz_class> values;
    // Takes in the values one below, at and one above each power of two, such as 2^64 - 1, 2^64
    // and 2^64 + 1, with both signs. That makes 54 values and 2916 ordered pairs.
    for (int bits : {0, 31, 32, 63, 64, 128, 192, 256, 320})
        for (int offset : {-1, 0, 1})
            for (int sign : {-1, 1})
                values.emplace_back(((mpz_class(1) << bits) + offset) * sign);
    for (const auto& left : values)
        for (const auto& right : values)
            ExpectSameArithmetic(left, right);
}

TEST_F(BigIntegerDifferential, TextAgreesAtEveryLength)
{
    for (unsigned long digits = 0; digits <= 600; ++digits)
        for (int offset : {-1, 0, 1})
        {
            // One below a power of ten is all nines and one digit shorter, so each step covers
            // both sides of a change of length.
            const mpz_class value = Power(10, digits) + offset;
            ExpectSame(MathBigInteger::Pow(10, digits) + offset, value);
            ExpectSame(-From(value), -value);
        }
}

TEST_F(BigIntegerDifferential, RootsPowersBitsAndRadixesAgree)
{
    for (int round = 0; round < 500 && !HasFailure(); ++round)
    {
        const mpz_class value = abs(Draw());
        const mpz_class other = abs(Draw());
        SCOPED_TRACE(value.get_str());
        const BigInteger number = From(value);
        ExpectSame(MathBigInteger::Sqrt(number), sqrt(value));
        ExpectSame(MathBigInteger::Sqrt(number * number), value);
        // n(n + 2) is one less than the square of n + 1, the largest number whose root still cuts
        // down to n: for 3 it is 15. A root that is rounded up fails here.
        ExpectSame(MathBigInteger::Sqrt(number * (number + 2)), value);
        // Exponents run from 0 to 7, so the negative base gives both signs, and a power of 0 must
        // give 1.
        ExpectSame(MathBigInteger::Pow(-number, round % 8), Power(-value, round % 8));
        // Shifts grow to 499 bits, through part words and several whole words.
        ExpectSame(number << round, value << round);
        ExpectSame(number >> round, value >> round);
        ExpectSame(number & From(other), value & other);
        ExpectSame(number | From(other), value | other);
        ExpectSame(number ^ From(other), value ^ other);
        ExpectSame(~number, ~value);

        // Covers every radix from 2 to 36.
        const int radix = 2 + round % 35;
        EXPECT_EQ(number.ToString(radix), value.get_str(radix));
        EXPECT_EQ(BigInteger(value.get_str(radix), radix), number);
    }
}

TEST_F(BigIntegerDifferential, EveryCoefficientAgreesWhicheverThreadBuildsThem)
{
    // Both threads may ask for the table first. Equal addresses show that they were given the same
    // one.
    auto worker = std::async(std::launch::async, [] { return &CoefficientConfig::costCoefficients(); });
    const auto& table = CoefficientConfig::costCoefficients();
    EXPECT_EQ(worker.get(), &table);
    // An assertion that ends the test, since the lines below index up to 2999.
    ASSERT_GE(table.size(), 3000u);
    for (unsigned long tier = 0; tier < 3000 && !HasFailure(); ++tier)
        ExpectSame(table[tier].value(), Power(115, tier + 1) / Power(100, tier + 1));
    EXPECT_EQ(table[2999], MathBigInteger::Pow(1.15f, 3000));
}

}
}
