#include "services/backend/Rivals.h"

#include "engine/base/Math.h"
#include "engine/json/Json.h"
#include "engine/resources/Assets.h"

#include <cmath>
#include <fmt/format.h>
#include <random>

namespace landslide
{
namespace
{
// One of the numbers that are packed into a score.
struct ScorePart
{
    int weight = 1;
    int lowest = 0;
    int highest = 0;
    // 1 spreads the rivals evenly; more crowds them at the low end.
    double skew = 1;
};
BOOST_DESCRIBE_STRUCT(ScorePart, (), (weight, lowest, highest, skew))

struct RivalField
{
    // Serves the boards whose names begin with this. The first field that fits is taken.
    std::string prefix;
    int count = 0;
    std::vector<ScorePart> parts;
};
BOOST_DESCRIBE_STRUCT(RivalField, (), (prefix, count, parts))

struct RivalsFile
{
    std::vector<std::string> firstNames;
    std::vector<std::string> lastNames;
    std::vector<RivalField> fields;
};
BOOST_DESCRIBE_STRUCT(RivalsFile, (), (firstNames, lastNames, fields))

std::vector<std::string> AllNames(const RivalsFile& file)
{
    std::vector<std::string> names;
    for (const std::string& first : file.firstNames)
        for (const std::string& last : file.lastNames)
            names.push_back(first + " " + last);
    return names;
}

int RollScore(const RivalField& field, std::mt19937& dice)
{
    double score = 0;
    for (const ScorePart& part : field.parts)
    {
        const double share = std::pow(dice() / (std::mt19937::max() + 1.0), part.skew);
        score += part.weight * (part.lowest + std::floor(share * (part.highest - part.lowest + 1)));
    }
    return Saturate(score);
}

// With dice of their own, so that looking at a board leaves the game's luck alone.
std::vector<Rival> Draw(const RivalField& field, std::vector<std::string> names, std::string_view statistic)
{
    std::seed_seq seed(statistic.begin(), statistic.end());
    std::mt19937 dice(seed);
    std::vector<Rival> rivals;
    for (; std::ssize(rivals) < field.count && !names.empty(); names.pop_back())
    {
        std::swap(names[dice() % names.size()], names.back());
        rivals.push_back({fmt::format("rival-{}", rivals.size()), names.back(), RollScore(field, dice)});
    }
    return rivals;
}
}

std::vector<Rival> MakeRivals(std::string_view statistic)
{
    const Asset asset = Assets::Find("data/backend/rivals", AssetKind::Text);
    const RivalsFile file = asset ? Deserialize<RivalsFile>(asset.Read()) : RivalsFile();
    for (const RivalField& field : file.fields)
        if (statistic.starts_with(field.prefix))
            return Draw(field, AllNames(file), statistic);
    return {};
}
}
