/*
 * Pins the behaviour of BigInteger at its edges with fixed cases: conversions, aliasing, hashing,
 * float factors and powers, the texts it reads or refuses, other radixes, bytes and JSON. Two
 * helpers carry the repeated work, one turning a refused text into its error message and the other
 * trying both ends of a machine type. A few tests also hold a time limit, because the cost of
 * reading hostile lengths of text is part of what they check.
 */
#include "bignum/BigInteger.h"
#include "bignum/MathBigInteger.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace landslide
{
namespace
{

// A float must say how it is to be cut, so it cannot slip in as an operand.
static_assert(!std::is_constructible_v<BigInteger, float> && !std::is_constructible_v<BigInteger, bool>);

// Gives the message of the expected error. A text that is read after all comes back as "read as"
// and its value, so the failed comparison shows what happened, while an error of another type
// leaves the function and fails the test.
template<typename Error>
std::string ErrorOfReading(std::string_view text)
{
    try
    {
        return "read as " + BigInteger(text).ToString();
    }
    catch (const Error& error)
    {
        return error.what();
    }
}

template<typename T, typename Result>
void ExpectConvertsExactlyItsRange(Result (*convert)(const BigInteger&))
{
    // At each end the limit itself must convert and the next number outwards must throw: for 16
    // signed bits 32767 passes and 32768 does not. For unsigned types the lower end is 0, and the
    // step outwards is -1.
    for (const T limit : {std::numeric_limits<T>::min(), std::numeric_limits<T>::max()})
    {
        EXPECT_EQ(BigInteger(limit).ToString(), std::to_string(limit));
        EXPECT_EQ(convert(limit), limit);
        EXPECT_THROW(convert(BigInteger(limit) + (limit > 0 ? 1 : -1)), std::overflow_error);
    }
}

TEST(BigInteger, ConvertsToMachineIntegersOnlyWithinTheirRange)
{
    ExpectConvertsExactlyItsRange<std::int16_t>(BigInteger::ToInt16);
    ExpectConvertsExactlyItsRange<std::uint16_t>(BigInteger::ToUInt16);
    ExpectConvertsExactlyItsRange<std::int32_t>(BigInteger::ToInt32);
    ExpectConvertsExactlyItsRange<std::uint32_t>(BigInteger::ToUInt32);
    ExpectConvertsExactlyItsRange<std::int64_t>(BigInteger::ToInt64);
    ExpectConvertsExactlyItsRange<std::uint64_t>(BigInteger::ToUInt64);
    // Zero keeps no sign. A negative zero would be refused here as out of range.
    EXPECT_EQ(BigInteger::ToUInt32(-BigInteger(0)), 0u);
}

TEST(BigInteger, CopiesAreIndependentAndAnOperandMayBeTheTarget)
{
    // The third value is also 7, but reached through numbers of 201 digits, so words left over
    // from the subtraction would show.
    for (const BigInteger& original :
         {BigInteger(7), BigInteger("7e200"), BigInteger("1e200") - BigInteger("1e200") + 7})
    {
        BigInteger value = original;
        // The target is also the operand, so its words must not be overwritten while they are
        // still being read. From 7 this gives 49, then 98, and 98 / 7 is twice the original.
        value *= value;
        value += value;
        EXPECT_EQ(value / original, original * 2);
        value = original;
        // The postfix form returns the value from before the step, so the decrement that follows
        // has to arrive back at the original.
        EXPECT_EQ(value++, original);
        EXPECT_EQ(--value, original);
    }
}

TEST(BigInteger, NamedFormsAgreeWithTheOperatorsAndEqualValuesHashAlike)
{
    const BigInteger big("123456789012345678901234567890");
    for (const BigInteger& value : {BigInteger(0), BigInteger(-7), big})
    {
        EXPECT_TRUE(value.Equals(value + 0));
        EXPECT_EQ(value.CompareTo(big), BigInteger::Compare(value, big));
        EXPECT_EQ(BigInteger::Increment(value), value + 1);
        EXPECT_EQ(BigInteger::Decrement(value), value - 1);
        EXPECT_EQ(BigInteger::LeftShift(value, 40), value << 40);
        EXPECT_EQ(BigInteger::RightShift(value, 3), value >> 3);
        EXPECT_EQ(BigInteger::BitwiseAnd(value, 0xFF0), value & 0xFF0);
        EXPECT_EQ(BigInteger::BitwiseOr(value, 5), value | 5);
        EXPECT_EQ(BigInteger::Xor(value, big), value ^ big);
        // Holds for both signs, as in two's complement without end: -7 becomes 6.
        EXPECT_EQ(BigInteger::OnesComplement(value), -value - 1);
    }
    // Equal values must hash alike however they were computed, or a hash table would miss a key
    // that it holds.
    EXPECT_EQ((BigInteger("1e200") - BigInteger("1e200") + 7).GetHashCode(), BigInteger(7).GetHashCode());
    EXPECT_EQ((-BigInteger(0)).GetHashCode(), BigInteger().GetHashCode());
    EXPECT_NE(BigInteger(-7).GetHashCode(), BigInteger(7).GetHashCode());
}

TEST(BigInteger, RejectsUndefinedArithmetic)
{
    EXPECT_THROW(BigInteger(5) / 0, BigInteger::DivideByZeroError);
    // Zero by zero is refused as well; a zero dividend is no shortcut past the check.
    EXPECT_THROW(BigInteger(0) % 0, BigInteger::DivideByZeroError);
    EXPECT_THROW(BigInteger::Multiply(5, INFINITY), std::range_error);
    EXPECT_THROW(MathBigInteger::Pow(2, -1), std::range_error);
    EXPECT_THROW(MathBigInteger::Sqrt(-1), std::range_error);
}

TEST(BigInteger, FloatFactorCountsWithTwoDecimals)
{
    // Many hundredths have no exact float, so cutting the raw product could come out one short.
    // Each factor from -20.00 to 20.00 must count as exactly the hundredths it was made from.
    for (int hundredths = -2000; hundredths <= 2000; ++hundredths)
        ASSERT_EQ(BigInteger::Multiply(100, static_cast<float>(hundredths) / 100), hundredths);

    // The expected products fit a factor taken to seven significant digits and then cut, not
    // rounded, to two decimals. So 1.0099999 counts as 1.01, 1.155 as 1.15 and 12345678 as
    // 12345680. The product is cut towards zero in turn: 3 times -1.5 is -4.
    const std::tuple<int, float, const char*> cases[] = {{1000, 0.005f, "0"},
                                                         {-1000, 1.155f, "-1150"},
                                                         {7, 0.99f, "6"},
                                                         {3, -1.5f, "-4"},
                                                         {100, 12345678.f, "1234568000"},
                                                         {100, 1.0099999f, "101"},
                                                         {1, 3e38f, "3e38"},
                                                         {1000, 1e-45f, "0"}};
    for (const auto& [value, factor, product] : cases)
        EXPECT_EQ(BigInteger::Multiply(value, factor), BigInteger(product)) << value << " * " << factor;
    // A whole-number factor keeps all its digits, unlike the same number as a float above.
    EXPECT_EQ(BigInteger::Multiply(100, 12345678), 1234567800);
}

TEST(BigInteger, FloatPowerIsTruncatedOnlyAtTheEnd)
{
    // The base is cut to two decimals first, so 1.159 counts as 1.15, but the power keeps its
    // fraction to the end: 1.15 to the 50th is 1083.66 and gives 1083. Cutting after every
    // multiplication would hold it at 1.
    const std::tuple<float, int, int> cases[] = {{1.15f, 0, 1},          {1.15f, 1, 1}, {1.15f, 50, 1083},
                                                 {1.159f, 100, 1174313}, {0.5f, 2, 0},  {-1.5f, 2, 2},
                                                 {-1.5f, 3, -3},         {0.f, 0, 1}};
    for (const auto& [base, exponent, power] : cases)
        EXPECT_EQ(MathBigInteger::Pow(base, exponent), power) << base << " ^ " << exponent;
}

TEST(BigInteger, ReadsDecimalAndScientificText)
{
    // Scientific text may carry a plus sign and a fraction, and what is left behind the point is
    // cut towards zero: 15e-1 is 1.5 and reads as 1, -15e-1 as -1. A lone minus sign reads as 0.
    const std::pair<const char*, int> cases[] = {{"007", 7},       {"-0", 0},        {"-", 0},          {"1.5e3", 1500},
                                                 {"1E6", 1000000}, {"2.5e+2", 250},  {"-1.25e2", -125}, {"15e-1", 1},
                                                 {"-15e-1", -1},   {"1.234e2", 123}, {"+5e0", 5},       {"1.e2", 100},
                                                 {".5e1", 5},      {"1e-100000", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(BigInteger(text), value) << text;
    EXPECT_EQ(BigInteger::ParseOrZero(""), 0);
}

TEST(BigInteger, RejectsMalformedTextAndHugeExponents)
{
    // Plain text takes neither a plus sign nor a point, though both are fine before an exponent.
    // Exponents end at 100000 either way, so 1e-100001 is refused although its value would only be
    // cut to zero.
    for (const char* text : {"", "1,000", " 5", "+5", "1.5", "--5", "1-000000000000000000", "1e", "e5", ".e5", "1e1.5",
                             "1e100001", "1e-100001", "1e999999999999999999999999"})
        EXPECT_TRUE(ErrorOfReading<std::range_error>(text).ends_with("digits")) << text;
    // The message quotes the text in small letters, whichever case the exponent sign had.
    EXPECT_EQ(ErrorOfReading<BigInteger::FormatError>("1E+5e3"),
              "Incorrect format of big integer scientific notation conversion: 1e+5e3");
    EXPECT_EQ(ErrorOfReading<BigInteger::FormatError>("1.2.3E+4"), "Float portion is incorrect: 1.2.3e+4");
}

// Counted from the text alone, so that a short text of a long number is refused for what reading the text costs, and a
// long text of a short number for the characters that building it reads.
TEST(BigInteger, TheDigitsThatATextCostsAreCountedWithoutBuildingIt)
{
    // The count is the larger of the number's digits and the text's characters. 1.5e3 has 4 digits
    // but 5 characters and counts 5; 1e299 has 5 characters but 300 digits and counts 300.
    for (const char* text : {"1.5e3", "1E6", "2.5e+2", "-1.25e2", "1.50e3", "0.05e3", "1.e2", ".5e1", "9.99e299",
                             "1e299", "+5e0", "123456789012345678901234567890"})
        EXPECT_EQ(BigInteger::DigitsOf(text),
                  std::max(BigInteger::Abs(BigInteger(text)).ToString().size(), std::string_view(text).size()))
            << text;
    // These are too long to build for the comparison, or cut to little or nothing, so the counts
    // are written out. 9e99999 has 100000 digits, while 0e99999 is just zero and counts its 7
    // characters.
    const std::pair<std::string, std::size_t> beyond[] = {{"9e99999", 100000},
                                                          {"1e-100000", 9},
                                                          {"5e-1", 4},
                                                          {"0e99999", 7},
                                                          {"0", 1},
                                                          {"007", 3},
                                                          {std::string(2'000'000, '0') + "5", 2'000'001},
                                                          {"1e" + std::string(900'000, '0') + "5", 900'003}};
    for (const auto& [text, digits] : beyond)
        EXPECT_EQ(BigInteger::DigitsOf(text), digits) << text.substr(0, 20);
    // An exponent beyond 64 bits must still count as huge. If it wrapped round, it could pass for
    // a small one.
    EXPECT_GT(BigInteger::DigitsOf("1e999999999999999999999999"), 100000);
    EXPECT_EQ(BigInteger("0e99999"), 0);
}

// Leading zeros are read once: building 2 million of them took seconds, each lengthening every step of the sum.
TEST(BigInteger, LeadingZerosCostOnlyTheirReading)
{
    // One limit covers all three readings. The steady clock does not jump when the system time is
    // set.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(BigInteger(std::string(2'000'000, '0') + "1234567890123"), BigInteger("1234567890123"));
    EXPECT_EQ(BigInteger("-" + std::string(2'000'000, '0')), 0);
    EXPECT_EQ(BigInteger("000"), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// A short text of a number that truncates to zero makes no power of ten: each took 20 ms, and a gift list holds many.
TEST(BigInteger, ATextThatTruncatesToZeroIsBuiltAtOnce)
{
    const auto start = std::chrono::steady_clock::now();
    // At 20 ms each, 200 texts would take 4 seconds, well past the limit of one.
    for (int count = 0; count < 200; ++count)
        EXPECT_EQ(BigInteger(count % 2 ? "1e-100000" : "9.5e-99999"), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Long numbers take the division by a power of ten, and those next to one test where their digits are cut.
TEST(BigInteger, FirstDigitsAreThoseOfTheWholeText)
{
    // 10^3000 has 3001 digits and the number below it is 3000 nines, so an estimate of the length
    // that is off by one fails on one of the two.
    const BigInteger power = MathBigInteger::Pow(10, 3000);
    const BigInteger twos = BigInteger(1) << 10000;
    for (const BigInteger& number : {BigInteger(), BigInteger(-7), BigInteger(123456789), power - 1, power, power + 1,
                                     -power, twos - 1, twos, power * 37 / 7, -(twos * twos + 1)})
        for (const std::size_t count : {1, 4, 7, 40})
        {
            // The sign is left out of both the digits and the length. Where a number is shorter
            // than count, as 7 is for 40, substr gives the whole text, and FirstDigits must do the
            // same.
            const std::string whole = BigInteger::Abs(number).ToString();
            const BigInteger::LeadingDigits first = number.FirstDigits(count);
            EXPECT_EQ(first.digits, whole.substr(0, count)) << whole.size() << " digits";
            EXPECT_EQ(first.length, whole.size());
        }
}

TEST(BigInteger, HasOtherRadixesAndAByteForm)
{
    // Radix 16 gives the magnitude in small letters and drops the sign, while the decimal form
    // keeps it.
    EXPECT_EQ(BigInteger(-255).ToString(16), "ff");
    EXPECT_EQ(fmt::format("{}", BigInteger(-255)), "-255");
    // The radix must lie between 2 and 36; the two calls try one step outside each end.
    EXPECT_THROW(BigInteger(1).ToString(1), std::range_error);
    EXPECT_THROW(BigInteger("1", 37), std::range_error);

    // Positive numbers come out without leading zeros, negative ones in two's complement with
    // leading F digits. The width depends on the value: 16 digits for -1 and for minus 2^32, but
    // 24 for minus 2^33.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                          {255, "FF"},
                                                          {1ll << 32, "100000000"},
                                                          {-1, "FFFFFFFFFFFFFFFF"},
                                                          {-(1ll << 32), "FFFFFFFF00000000"},
                                                          {-(1ll << 33), "FFFFFFFFFFFFFFFE00000000"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(BigInteger(value).ToHexString(), text);

    // Bytes are read with the most significant first, and the zero in front adds nothing. Nine
    // bytes are left, one more than a 64-bit word holds.
    const std::uint8_t bytes[] = {0, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(BigInteger(bytes), BigInteger("FF0102030405060708", 16));
}

TEST(BigInteger, TravelsInJsonAsAString)
{
    const auto read = [](const char* json)
    {
        // Starts from 99, so that a read which leaves the value untouched cannot pass for one that
        // gives 0.
        BigInteger value = 99;
        ReadJson(boost::json::parse(json), value);
        return value;
    };
    EXPECT_EQ(boost::json::serialize(WriteJson(BigInteger("-1e20"))), R"("-100000000000000000000")");
    EXPECT_EQ(read(R"("1.5e3")"), 1500);
    EXPECT_EQ(read(R"("")"), 0);
    EXPECT_EQ(read("null"), 0);
    // Only text and null are taken. Even a bare 5 is refused, and text that is not a number raises
    // an error instead of becoming 0.
    for (const char* json : {"5", "true", "[]", R"("five")"})
        EXPECT_THROW(read(json), std::runtime_error) << json;
}

}
}
