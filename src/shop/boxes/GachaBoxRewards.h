#pragma once

#include "shop/boxes/GachaBoxesConfig.h"

namespace landslide
{
// The two kinds of reward that draw from a box.
namespace RewardHelper
{
bool TryApplyItemFromGachaBoxByRarity(const RewardConfig& reward);
int GetAmountOfItemRequestedByRarity(GachaBoxItemRarity rarity, const RewardConfig& reward);
std::optional<std::string> TryGetGachaBoxName(const RewardConfig& reward);
}

void RegisterGachaBoxRewards();
}
