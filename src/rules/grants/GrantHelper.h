#pragma once

#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"

namespace landslide
{
// A gift. The timer of its name records that it was paid; without a prerequisite on that timer it is paid again.
struct GrantConfig
{
    std::string name;
    Rewards rewards;
    Prerequisites prereqs;
};
BOOST_DESCRIBE_STRUCT(GrantConfig, (), (name, rewards, prereqs))
inline auto RangesOf(const GrantConfig*)
{
    return std::tuple{MostEntries(&GrantConfig::rewards, 1000)};
}

struct GrantsConfig
{
    Prerequisites prereqs;
    std::vector<GrantConfig> grants;
};
BOOST_DESCRIBE_STRUCT(GrantsConfig, (), (prereqs, grants))
inline auto RangesOf(const GrantsConfig*)
{
    return std::tuple{MostEntries(&GrantsConfig::grants, 100)};
}

namespace GrantHelper
{
std::shared_ptr<GrantsConfig> GetConfig();
Prerequisites GetPrerequisites();
std::vector<GrantConfig> GetGrantConfigs();
bool IsEnabled();

// Pays the first grant that applies. Closing its alert looks for the next.
bool TryGrantUser();
}
}
