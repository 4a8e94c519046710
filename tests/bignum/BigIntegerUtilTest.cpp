/*
 * Checks how big integers become short texts and percentages. The hooks of BigIntegerUtil are
 * state that all callers share, so the fixture clears them before each test and puts the earlier
 * ones back after it, while the tests swap in their own as they go. Expected texts come either
 * from tables or from the number's full decimal text, which is slower to make but simple enough to
 * judge the abbreviation by.
 */
#include "bignum/BigIntegerUtil.h"
#include "bignum/MathBigInteger.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace landslide
{
namespace
{

class BigIntegerDisplay : public testing::Test
{
protected:
    // SetHooks returns the hooks that it replaces, so this one call both clears them and saves
    // them for TearDown.
    void SetUp() override { m_previous = BigIntegerUtil::SetHooks({}); }
    void TearDown() override { BigIntegerUtil::SetHooks(m_previous); }

private:
    BigIntegerUtil::Hooks m_previous;
};

TEST_F(BigIntegerDisplay, CutsDigitsInEitherNotation)
{
    const struct
    {
        // Digits are cut, never rounded, to four in all: -12345678 reads -12.34M and 999999999
        // reads 999.9M. Untrimmed texts keep their closing zeros within those four, so 1e8 is
        // 100.0M. Below a million the notation makes no difference, and past the last suffix both
        // fall back to an exponent.
        const char *number, *suffix, *suffixUntrimmed, *scientific;
    } cases[] = {
        {"0", "0", "0", "0"},
        {"1000", "1,000", "1,000", "1,000"},
        {"999999", "999,999", "999,999", "999,999"},
        {"-999999", "-999,999", "-999,999", "-999,999"},
        {"1e6", "1M", "1.000M", "1e6"},
        {"1230000", "1.23M", "1.230M", "1.23e6"},
        {"-12345678", "-12.34M", "-12.34M", "-1.234e7"},
        {"1e8", "100M", "100.0M", "1e8"},
        {"999999999", "999.9M", "999.9M", "9.999e8"},
        {"1999999999", "1.999B", "1.999B", "1.999e9"},
        {"1e15", "1Qa", "1.000Qa", "1e15"},
        {"1e303", "1C", "1.000C", "1e303"},
        {"9.9999e308", "999.9Uc", "999.9Uc", "9.999e308"},
        {"1.2e309", "1.2e309", "1.200e309", "1.2e309"},
    };
    for (const auto& row : cases)
    {
        const BigInteger number(row.number);
        BigIntegerUtil::SetHooks({.scientificNotation = [] { return false; }});
        EXPECT_EQ(BigIntegerUtil::Abbreviate(number, 3, true), row.suffix);
        EXPECT_EQ(BigIntegerUtil::Abbreviate(number, 3, false), row.suffixUntrimmed);
        BigIntegerUtil::SetHooks({.scientificNotation = [] { return true; }});
        EXPECT_EQ(BigIntegerUtil::Abbreviate(number, 3, true), row.scientific);
    }
    EXPECT_EQ(BigIntegerUtil::Abbreviate(std::optional<BigInteger>()), "0");
    // The whole part stays entire even where it is longer than the digits asked for, and then no
    // fraction follows.
    EXPECT_EQ(BigIntegerUtil::AbbreviateStandardNotation(123456789, 1, false), "123M");
}

// The first digits of a long number come from a division that drops a whole number of its last digits, so each
// length, and each side of a power of ten, must read as the number's full text does.
TEST_F(BigIntegerDisplay, CutsNumbersOfAnyLength)
{
    // For "-12345678" with two whole digits, the sign shifts the start by one, the fraction is
    // "34" and the text is "-12.34" and its tail. The whole part must be from 1 to 4 digits, or
    // the unsigned 4 - whole wraps.
    const auto cut = [](const std::string& text, std::size_t whole, const std::string& tail)
    {
        const std::size_t sign = text.starts_with('-');
        std::string fraction = text.substr(sign + whole, 4 - whole);
        while (fraction.ends_with('0'))
            fraction.pop_back();
        return text.substr(0, sign + whole) + (fraction.empty() ? "" : ".") + fraction + tail;
    };
    const auto expectShown = [&](const BigInteger& number)
    {
        const std::string text = number.ToString();
        const std::size_t length = text.size() - text.starts_with('-');
        const std::string scientific = cut(text, 1, "e" + std::to_string(length - 1));
        const auto suffix = BigIntegerUtil::GetAbbreviation(static_cast<int>(length));
        BigIntegerUtil::SetHooks({.scientificNotation = [] { return true; }});
        EXPECT_EQ(BigIntegerUtil::Abbreviate(number), scientific) << length << " digits";
        BigIntegerUtil::SetHooks({.scientificNotation = [] { return false; }});
        // The whole part grows from one to three digits within a suffix: length 7 gives 1, 8 gives
        // 2, 9 gives 3, and 10 starts again at 1.
        EXPECT_EQ(BigIntegerUtil::Abbreviate(number),
                  suffix ? cut(text, (length - 1) % 3 + 1, std::string(*suffix)) : scientific)
            << length << " digits";
    };
    // The lengths of every suffix, and those at which the division starts and then drops more digits.
    for (const auto [shortest, longest] : {std::pair(8, 320), std::pair(995, 1030), std::pair(1495, 1530)})
        for (int length = shortest; length <= longest; ++length)
        {
            // This is the smallest number of that length. One less has a digit fewer, which is why
            // the lengths start at 8: at 7 it would be 999999, which is shown grouped and not cut.
            const BigInteger power = MathBigInteger::Pow(10, length - 1);
            for (const BigInteger& number : {power - 1, power, power * 7 / 3, -(power * 10 - 1)})
                expectShown(number);
        }

    // It has 5001 digits, so one less is 5000 nines and its exponent 4999.
    const BigInteger huge = MathBigInteger::Pow(10, 5000);
    const std::pair<BigInteger, const char*> cases[] = {{huge - 1, "9.999e4999"},
                                                        {-huge * 12345, "-1.234e5004"},
                                                        {BigInteger(std::string(200000, '7')), "7.777e199999"}};
    for (const auto& [number, shown] : cases)
        for (const bool scientific : {false, true})
        {
            BigIntegerUtil::SetHooks({.scientificNotation = scientific ? [] { return true; } : [] { return false; }});
            EXPECT_EQ(BigIntegerUtil::Abbreviate(number), shown);
        }
}

TEST_F(BigIntegerDisplay, GroupsWithTheSeparatorOfTheDevice)
{
    BigIntegerUtil::SetHooks({.thousandsSeparator = [] { return std::string("’"); }});
    EXPECT_EQ(BigIntegerUtil::Abbreviate(12345), "12’345");
}

TEST_F(BigIntegerDisplay, EveryThreeDigitsHaveTheirOwnSuffix)
{
    // The 303 lengths from 7 to 309 make 101 groups of three, so the set reaches 101 only if no
    // two groups share a suffix.
    std::set<std::string_view> suffixes;
    for (int length = 7; length <= 309; ++length)
        suffixes.insert(BigIntegerUtil::GetAbbreviation(length).value());
    EXPECT_EQ(suffixes.size(), 101u);
    // Six digits have a suffix that is empty, while 310 have none at all.
    EXPECT_EQ(BigIntegerUtil::GetAbbreviation(6), "");
    EXPECT_EQ(BigIntegerUtil::GetAbbreviation(310), std::nullopt);
}

TEST_F(BigIntegerDisplay, PercentIsTruncatedAndSaturates)
{
    EXPECT_EQ(BigIntegerUtil::CalculatePercent(1, 3, 2), 33.33f);
    EXPECT_EQ(BigIntegerUtil::CalculatePercent(2, 3, 0), 66.f);
    EXPECT_EQ(BigIntegerUtil::CalculatePercent(BigInteger("1e300"), BigInteger("8e300"), 5), 12.5f);
    // The ratio is beyond the range of a float, and the result stops at a finite value instead of
    // infinity.
    EXPECT_EQ(BigIntegerUtil::CalculatePercent(BigInteger("1e50"), 1, 2), std::numeric_limits<float>::max() / 100);
    EXPECT_EQ(BigIntegerUtil::SlowConvertToDouble(BigInteger("-1.5e300")), -1.5e300);
}

TEST_F(BigIntegerDisplay, PercentOfNothingIsLogged)
{
    // Static, so that the hook can write to it without a capture; it outlives the test, hence the
    // clear.
    static std::string logged;
    logged.clear();
    BigIntegerUtil::SetHooks({.logError = [](std::string_view message) { logged = message; }});
    EXPECT_EQ(BigIntegerUtil::CalculatePercent(7, 0, 2), 0.f);
    EXPECT_EQ(logged, "dividing BigInteger by zero, not cool.");
}

}
}
