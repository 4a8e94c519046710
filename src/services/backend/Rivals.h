#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace landslide
{
struct Rival
{
    std::string id;
    std::string name;
    int value = 0;
};

// The made-up players of a local leaderboard, from data/backend/rivals. A board always gets the same ones, and one that
// the file has no field for gets none.
std::vector<Rival> MakeRivals(std::string_view statistic);
}
