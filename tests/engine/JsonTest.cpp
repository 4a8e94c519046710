/*
 * Checks how JSON text becomes C++ records and is written back, and how raw text is examined
 * without building a value. The records are described with Boost.Describe, so that Deserialize and
 * Serialize can go through their fields by name, and RangesOf ties SEATS to Ballot. Text that does
 * not fit ends in a JsonError, while RawMembers and FindRepeatedKey work on the text itself.
 */
#include "engine/json/Json.h"

#include <gmock/gmock.h>

namespace landslide
{
namespace
{
enum class Side
{
    City,
    Country,
};
BOOST_DESCRIBE_ENUM(Side, City, Country)

struct Named
{
    std::string name = "nobody";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Voter : Named
{
    int age = 18;
    float zeal = 0;
    // The underscore keeps the name clear of the C++ keyword; in JSON the field is plain
    // "default", both read and written.
    bool default_ = false;
    Side side = Side::City;
    std::optional<int> district;
    // Keeps the order of insertion, so Country, read first, is written before City although its
    // value is the greater.
    OrderedMap<Side, std::vector<int>> votes;
    std::shared_ptr<Named> friendOf;
};
// A field left out of this list would be neither read nor written. The base is named apart, and
// its fields come first in the output.
BOOST_DESCRIBE_STRUCT(Voter, (Named), (age, zeal, default_, side, district, votes, friendOf))

struct Ballot
{
    int seat = -1;
};
BOOST_DESCRIBE_STRUCT(Ballot, (), (seat))

constexpr Range<int> SEATS{[](const int& seat) { return seat >= 0 && seat <= 9; }, "from 0 to 9"};

auto RangesOf(const Ballot*)
{
    return std::tuple{InRange(&Ballot::seat, SEATS)};
}

TEST(Json, ARecordIsReadLenientlyAndWrittenInOrder)
{
    // Keys match whatever their case, and an unknown one is passed over. Null makes the name empty
    // instead of keeping "nobody", the text "2" is read as the number 2, and the enum key "0"
    // stands for City.
    const auto voter = Deserialize<Voter>(R"({"NAME": null, "unknown": 1, "zeal": 0.1, "default": true,
        "side": "Country", "votes": {"Country": [1, "2"], "0": []}, "friendOf": {}})");
    EXPECT_EQ(Serialize(voter), R"({"name":"","age":18,"zeal":0.1,"default":true,"side":1,"district":null,)"
                                R"("votes":{"Country":[1,2],"City":[]},"friendOf":{"name":"nobody"}})");
}

TEST(Json, WhatDoesNotFitIsAnError)
{
    // 3000000000 is past the 2147483647 that a 32-bit int holds, and 100,000 open brackets must
    // end in a JsonError, not in an exhausted stack.
    for (const std::string& text : {std::string(R"({"age": null})"), std::string(R"({"age": 3000000000})"),
                                    std::string(R"({"age": 1.5})"), std::string(R"({"side": "Moon"})"),
                                    std::string(R"({"votes": []})"), std::string("{"), std::string(100000, '[')})
        EXPECT_THROW(Deserialize<Voter>(text), JsonError) << text.substr(0, 40);
}

// A refusal quotes only the start of what the file says: a name of 100 MB, quoted whole at every level of the path to
// it, once took gigabytes.
TEST(Json, ARefusalQuotesTheStartOfTheValue)
{
    for (const std::string& value : {std::string(R"("Moon)") + std::string(10'000'000, 'n') + '"',
                                     std::string(R"({"x": ")") + std::string(10'000'000, 'n') + "\"}"})
        try
        {
            Deserialize<std::vector<Voter>>(R"([{"side": )" + value + "}]");
            ADD_FAILURE() << "read";
        }
        catch (const JsonError& error)
        {
            EXPECT_THAT(error.what(), testing::StartsWith("side: "));
            EXPECT_LT(std::string_view(error.what()).size(), 100u) << std::string_view(error.what()).substr(0, 100);
        }
}

// A default that the text leaves alone is the record's own, and not bounded.
TEST(Json, AFieldOutsideItsRangeRefusesTheRecordByName)
{
    EXPECT_EQ(Deserialize<Ballot>("{}").seat, -1);
    EXPECT_EQ(Deserialize<Ballot>(R"({"seat": 9.0})").seat, 9);
    EXPECT_THAT([] { Deserialize<std::vector<Ballot>>(R"([{"seat": 0}, {"Seat": 10}])"); },
                testing::ThrowsMessage<JsonError>("seat is 10; it is from 0 to 9"));
}

TEST(Json, AnObjectsMembersAreSplitAsTheyCameHoweverDeepTheyAre)
{
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // Braces and commas inside the string and the comments separate nothing, and the comma before
    // the last brace adds no member.
    const std::string text = R"( {"a": "}{,\"", /* } */ "b" :)" + deep + R"(, "c\u0064": -1.5e3 // ,
        , "e": {"f": [1, {}]},} )";
    const auto members = RawMembers(text);
    using Member = std::pair<std::string, std::string_view>;
    EXPECT_THAT(members, testing::ElementsAre(Member("a", R"("}{,\"")"), Member("b", deep), Member("cd", "-1.5e3"),
                                              Member("e", R"({"f": [1, {}]})")));
    for (const std::string_view none : {"null", "\xEF\xBB\xBF /* none */ null // yet\n"})
        EXPECT_TRUE(RawMembers(none).empty()) << none;
    for (const std::string_view broken : {"", "[]", R"({"a": })", R"({"a": [1})", R"({"a": 1 "b": 2})", R"({"a": 1} x)",
                                          R"({a: 1})", R"({"a": "1})", "{/* }"})
        EXPECT_THROW(RawMembers(broken), JsonError) << broken;
}

// A parse keeps one of two members of the same name, so the other is told apart before.
TEST(Json, AKeyWrittenTwiceInOneObjectIsFound)
{
    // The same name in nested or neighbouring objects is no repetition, nor is a value or a
    // comment that spells it. Text that breaks off still yields a repetition met before the break.
    for (const auto& [text, repeated] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {R"({"a": 1, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})", ""},
             {R"({"a": 1, /* "a" */ "b": "a"})", ""},
             {R"({"a": 1, "b": 2, "a": 3})", "a"},
             {R"({"x": [1, {"b": 1, "b": 2}]})", "b"},
             {R"({"cd": 1, "c\u0064": 2})", "cd"},
             {R"({"a": 1, "a": )", "a"},
             {R"({"a": )", ""},
             {"null", ""}})
        EXPECT_EQ(FindRepeatedKey(text), repeated) << text;
}

TEST(Json, TheIndentedFormHasOneMemberALine)
{
    EXPECT_EQ(FormatJson(ParseJson(R"({"a":[1.0],"b":{}})"), JsonStyle::Indented),
              "{\n  \"a\": [\n    1.0\n  ],\n  \"b\": {}\n}");
}
}
}
