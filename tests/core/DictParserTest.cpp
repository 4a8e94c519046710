/*
 * Checks how configuration values are read out of a parsed JSON dictionary and how two numbers are
 * compared by a textual code. The parsers get small dictionaries and look their value up under a
 * key of their own, such as int or gameMode. Results are checked together with the log, because a
 * value that can't be read gives a default, and the message is what tells that default from a real
 * value.
 */
#include "core/config/DictParserUtil.h"
#include "support/EngineTest.h"

namespace landslide
{
namespace
{
using DictParserTest = EngineTest;

Dictionary Fields(std::string_view json)
{
    return ParseJson(json).as_object();
}

TEST_F(DictParserTest, AMissingValueWarnsOnceAndReadsAsNothing)
{
    const Dictionary empty;
    EXPECT_FALSE(DictParserUtil::ParseBool(empty));
    // An explicit null counts as missing, just like an absent key, so this call produces the int
    // warning counted below.
    EXPECT_EQ(DictParserUtil::ParseInt(Fields(R"({"int": null})")), 0);
    EXPECT_EQ(DictParserUtil::ParseBigInt(empty), 0);
    for (const char* key : {"bool", "int", "bigInt"})
        EXPECT_EQ(CountLogged(fmt::format("Dictionary value is missing: {}", key)), 1) << key;
    // Absent and empty comparison types both give the caller's fallback, and neither logs a
    // message.
    EXPECT_EQ(DictParserUtil::ParseComparisonType(empty, "ge"), "ge");
    EXPECT_EQ(DictParserUtil::ParseComparisonType(Fields(R"({"comparisonType": ""})"), "ge"), "ge");
    EXPECT_EQ(CountLogged("comparisonType"), 0);
}

TEST_F(DictParserTest, FlagsAndNumbersReadOnlyInTheirOwnForms)
{
    const std::pair<const char*, bool> flags[] = {{"true", true}, {R"("TRUE")", true}, {R"("false")", false}};
    for (const auto& [flag, value] : flags)
        EXPECT_EQ(DictParserUtil::ParseBool(Fields(fmt::format(R"({{"bool": {}}})", flag))), value) << flag;
    for (const char* number : {"7", R"("7")", R"("+7")"})
        EXPECT_EQ(DictParserUtil::ParseInt(Fields(fmt::format(R"({{"int": {}}})", number))), 7) << number;

    AllowError("Unable to parse");
    // False is also the fallback, so only the log count below shows that "yes" was refused rather
    // than read.
    EXPECT_FALSE(DictParserUtil::ParseBool(Fields(R"({"bool": "yes"})")));
    EXPECT_FALSE(DictParserUtil::ParseBool(Fields(R"({"bool": "1"})")));
    EXPECT_EQ(CountLogged("Unable to parse bool value: yes"), 1);
    // 2147483648 is one more than a 32-bit int can hold; it must give 0 and not wrap round to a
    // negative number.
    for (const char* number : {R"("7.5")", R"("1,000")", "2147483648", R"("1e3")"})
        EXPECT_EQ(DictParserUtil::ParseInt(Fields(fmt::format(R"({{"int": {}}})", number))), 0) << number;
    EXPECT_EQ(CountLogged("Unable to parse int value: 7.5"), 1);
}

TEST_F(DictParserTest, BigNumbersDatesModesAndListsComeFromText)
{
    // Unlike ParseInt, this parser accepts an exponent: 1.5 times 1000 is 1500.
    EXPECT_EQ(DictParserUtil::ParseBigInt(Fields(R"({"bigInt": "1.5e3"})")), 1500);
    // Text without a zone is read as UTC, in seconds since 1970. Midnight is 1772409600, and noon
    // adds 12 * 3600 = 43200.
    EXPECT_EQ(DictParserUtil::ParseDate(Fields(R"({"date": "2026-03-02 12:00:00"})")), 1772452800);
    EXPECT_EQ(DictParserUtil::ParseDate(Fields(R"({"date": "2026-03-02"})")), 1772409600);
    EXPECT_EQ(DictParserUtil::ParseGameMode(Fields(R"({"gameMode": "UserEvent"})")), GameMode::UserEvent);
    EXPECT_EQ(DictParserUtil::ParseGameMode(Fields(R"({"gameMode": ""})")), GameMode::None);
    EXPECT_EQ(CountLogged("enumerator"), 0);
    EXPECT_EQ(DictParserUtil::ParseGameMode(Fields(R"({"gameMode": "userevent"})")), GameMode::None);
    EXPECT_EQ(CountLogged("userevent is not a member of the GameMode enumerator."), 1);
    EXPECT_EQ(DictParserUtil::ParseList<BigInteger>(Fields(R"({"list": ["1", "2e3"]})")),
              (std::vector<BigInteger>{1, 2000}));
}

TEST_F(DictParserTest, ComparisonsKnowOnlyTheirSixLowerCaseCodes)
{
    EXPECT_TRUE(ComparisonUtil::Compare(3, 3, "ge"));
    EXPECT_FALSE(ComparisonUtil::Compare(3, 3, "gt"));
    EXPECT_TRUE(ComparisonUtil::Compare(2, 3, "ne"));
    // An unknown code makes the comparison false even where its lower-case form would be true.
    EXPECT_FALSE(ComparisonUtil::Compare(3, 3, "GE"));
    EXPECT_FALSE(ComparisonUtil::Compare(3, 3, ""));
    EXPECT_EQ(CountLogged("Unsupported comparison type GE"), 1);
    EXPECT_EQ(CountLogged("Comparison type is null or empty."), 1);
}
}
}
