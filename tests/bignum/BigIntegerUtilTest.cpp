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
    void SetUp() override { m_previous = BigIntegerUtil::SetHooks({}); }
    void TearDown() override { BigIntegerUtil::SetHooks(m_previous); }

private:
    BigIntegerUtil::Hooks m_previous;
};

TEST_F(BigIntegerDisplay, CutsDigitsInEitherNotation)
{
    const struct
    {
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
    EXPECT_EQ(BigIntegerUtil::AbbreviateStandardNotation(123456789, 1, false), "123M");
}

// Shown every frame, so they cost no more than their first digits.
TEST_F(BigIntegerDisplay, CutsNumbersOfAnyLength)
{
    const BigInteger power = MathBigInteger::Pow(10, 5000);
    const std::pair<BigInteger, const char*> cases[] = {{power - 1, "9.999e4999"},
                                                        {power, "1e5000"},
                                                        {-power * 12345, "-1.234e5004"},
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
    std::set<std::string_view> suffixes;
    for (int length = 7; length <= 309; ++length)
        suffixes.insert(BigIntegerUtil::GetAbbreviation(length).value());
    EXPECT_EQ(suffixes.size(), 101u);
    EXPECT_EQ(BigIntegerUtil::GetAbbreviation(6), "");
    EXPECT_EQ(BigIntegerUtil::GetAbbreviation(310), std::nullopt);
}

TEST_F(BigIntegerDisplay, PercentIsTruncatedAndSaturates)
{
    EXPECT_EQ(BigIntegerUtil::CalculatePercent(1, 3, 2), 33.33f);
    EXPECT_EQ(BigIntegerUtil::CalculatePercent(2, 3, 0), 66.f);
    EXPECT_EQ(BigIntegerUtil::CalculatePercent(BigInteger("1e300"), BigInteger("8e300"), 5), 12.5f);
    EXPECT_EQ(BigIntegerUtil::CalculatePercent(BigInteger("1e50"), 1, 2), std::numeric_limits<float>::max() / 100);
    EXPECT_EQ(BigIntegerUtil::SlowConvertToDouble(BigInteger("-1.5e300")), -1.5e300);
}

TEST_F(BigIntegerDisplay, PercentOfNothingIsLogged)
{
    static std::string logged;
    logged.clear();
    BigIntegerUtil::SetHooks({.logError = [](std::string_view message) { logged = message; }});
    EXPECT_EQ(BigIntegerUtil::CalculatePercent(7, 0, 2), 0.f);
    EXPECT_EQ(logged, "dividing BigInteger by zero, not cool.");
}

}
}
