#pragma once

#include "bignum/BigInteger.h"
#include "bignum/CoefficientConfig.h"
#include "core/config/ContentRanges.h"
#include "engine/json/Json.h"
#include "rules/prerequisites/Prerequisites.h"

#include <optional>
#include <string>
#include <vector>

namespace landslide
{
// A figure that walks about a floor while its prerequisites pass.
struct InvestmentCharacterItemConfig
{
    std::string template_name;
    Prerequisites prereqs;
};
BOOST_DESCRIBE_STRUCT(InvestmentCharacterItemConfig, (), (template_name, prereqs))

// A decoration of a floor.
struct InvestmentBackgroundImagesConfig
{
    // Empty in a record that only removes another.
    std::string template_name;
    int layer = 0;
    std::string exclude_other;
    std::vector<int> image_copy_in_XY;
};
BOOST_DESCRIBE_STRUCT(InvestmentBackgroundImagesConfig, (), (template_name, layer, exclude_other, image_copy_in_XY))
// A layer only sorts; copies are counted.
inline auto RangesOf(const InvestmentBackgroundImagesConfig*)
{
    return std::tuple{ContentRanges::EachFromZero(&InvestmentBackgroundImagesConfig::image_copy_in_XY),
                      ContentRanges::AnyNumber(&InvestmentBackgroundImagesConfig::layer),
                      MostEntries(&InvestmentBackgroundImagesConfig::image_copy_in_XY, 100)};
}

struct InvestmentRankConfig
{
    int requiredAmount = 0;
    float bonusPercent = 0;
    // Negative shortens the production interval.
    float timePercent = 0;
    std::string background_sprite;
    // A rank without this list is passed over, sprite and all, when its floor is rebuilt.
    std::optional<std::vector<InvestmentBackgroundImagesConfig>> background_images;
};
BOOST_DESCRIBE_STRUCT(InvestmentRankConfig, (),
                      (requiredAmount, bonusPercent, timePercent, background_sprite, background_images))
constexpr Range<float> SHORTENING{[](const float& percent) { return std::isfinite(percent) && percent > -100; },
                                  "a percent above -100"};

// A rank reached below zero, a bonus below zero or a cycle shortened by all of its time would pay nothing, or without end.
inline auto RangesOf(const InvestmentRankConfig*)
{
    return std::tuple{ContentRanges::FromZero(&InvestmentRankConfig::bonusPercent),
                      ContentRanges::FromZero(&InvestmentRankConfig::requiredAmount),
                      InRange(&InvestmentRankConfig::timePercent, SHORTENING),
                      MostEntries(&InvestmentRankConfig::background_images, 100)};
}

struct InvestmentItemConfig
{
    std::string name;
    Prerequisites prereqs;
    std::string alignment;
    // What one unit pays per cycle, and what the first one costs.
    BigInteger bonus;
    BigInteger cost;
    std::vector<InvestmentCharacterItemConfig> investment_characters;
    std::vector<InvestmentBackgroundImagesConfig> background_images;
    // Seconds per cycle.
    float time = 0;
    std::vector<InvestmentRankConfig> ranks;
    // Any one of these upgrades automates the floor; with none listed it always is.
    std::vector<std::string> upgradeNameToAutocollect;
};
BOOST_DESCRIBE_STRUCT(InvestmentItemConfig, (),
                      (name, prereqs, alignment, bonus, cost, investment_characters, background_images, time, ranks,
                       upgradeNameToAutocollect))
// A negative price would pay the buyer, and a cycle of no time would pay without end.
inline auto RangesOf(const InvestmentItemConfig*)
{
    using namespace ContentRanges;
    return std::tuple{InRange(&InvestmentItemConfig::bonus, AMOUNT),
                      InRange(&InvestmentItemConfig::cost, AMOUNT),
                      InRange(&InvestmentItemConfig::time, SECONDS),
                      MostEntries(&InvestmentItemConfig::background_images, 100),
                      MostEntries(&InvestmentItemConfig::investment_characters, 100),
                      MostEntries(&InvestmentItemConfig::ranks, 100),
                      MostEntries(&InvestmentItemConfig::upgradeNameToAutocollect, 100)};
}

struct InvestmentsConfig
{
    BigInteger baseInvestmentBonusFromPrestigePercent;
    float investmentCostMultiplier = 0;
    int maxInvestmentAmount = 0;
    int investmentCostCoefficientsMax = 0;
    int investmentCostCoefficientsPerFile = 0;
    std::string investmentCostCoefficientsFileName;
    std::string investmentBackgroundSuffix;
    std::string investmentSpriteSuffix;
    // From the roof down.
    std::vector<InvestmentItemConfig> investments;
};
BOOST_DESCRIBE_STRUCT(InvestmentsConfig, (),
                      (baseInvestmentBonusFromPrestigePercent, investmentCostMultiplier, maxInvestmentAmount,
                       investmentCostCoefficientsMax, investmentCostCoefficientsPerFile,
                       investmentCostCoefficientsFileName, investmentBackgroundSuffix, investmentSpriteSuffix,
                       investments))

// The coefficients past the hundredth unit only rise, and the prices before them must too: below 1 the next unit would
// be cheaper, free or, raised to a power, negative.
constexpr Range<float> PRICE_FACTOR{[](const float& factor) { return std::isfinite(factor) && factor >= 1; },
                                    "1 or more, so that prices never fall"};

// A floor's price grows by a table of so many entries, which the saves bound its count by too.
constexpr Range<int> MOST_FLOORS{[](const int& floors)
                                 { return floors >= 1 && floors <= CoefficientConfig::TABLE_SIZE; }, "from 1 to 3000"};

inline auto RangesOf(const InvestmentsConfig*)
{
    return std::tuple{ContentRanges::FromZero(&InvestmentsConfig::investmentCostCoefficientsMax),
                      ContentRanges::FromZero(&InvestmentsConfig::investmentCostCoefficientsPerFile),
                      InRange(&InvestmentsConfig::maxInvestmentAmount, MOST_FLOORS),
                      InRange(&InvestmentsConfig::investmentCostMultiplier, PRICE_FACTOR),
                      InRange(&InvestmentsConfig::baseInvestmentBonusFromPrestigePercent, ContentRanges::AMOUNT),
                      MostEntries(&InvestmentsConfig::investments, 1000)};
}
}
