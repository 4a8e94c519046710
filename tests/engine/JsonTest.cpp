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
    bool default_ = false;
    Side side = Side::City;
    std::optional<int> district;
    OrderedMap<Side, std::vector<int>> votes;
    std::shared_ptr<Named> friendOf;
};
BOOST_DESCRIBE_STRUCT(Voter, (Named), (age, zeal, default_, side, district, votes, friendOf))

TEST(Json, ARecordIsReadLenientlyAndWrittenInOrder)
{
    const auto voter = Deserialize<Voter>(R"({"NAME": null, "unknown": 1, "zeal": 0.1, "default": true,
        "side": "Country", "votes": {"Country": [1, "2"], "0": []}, "friendOf": {}})");
    EXPECT_EQ(Serialize(voter), R"({"name":"","age":18,"zeal":0.1,"default":true,"side":1,"district":null,)"
                                R"("votes":{"Country":[1,2],"City":[]},"friendOf":{"name":"nobody"}})");
}

TEST(Json, WhatDoesNotFitIsAnError)
{
    for (const std::string& text :
         {std::string(R"({"age": null})"), std::string(R"({"age": 3000000000})"), std::string(R"({"side": "Moon"})"),
          std::string(R"({"votes": []})"), std::string("{"), std::string(100000, '[')})
        EXPECT_THROW(Deserialize<Voter>(text), JsonError) << text.substr(0, 40);
}

TEST(Json, TheIndentedFormHasOneMemberALine)
{
    EXPECT_EQ(FormatJson(ParseJson(R"({"a":[1.0],"b":{}})"), JsonStyle::Indented),
              "{\n  \"a\": [\n    1.0\n  ],\n  \"b\": {}\n}");
}
}
}
