#include "shop/boxes/GachaBoxRewards.h"

#include "rules/rewards/RewardHelper.h"
#include "shop/boxes/GachaBoxManager.h"
#include "shop/boxes/views/GachaBoxRevealDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
void ApplyPullReward(const RewardConfig& reward, const RewardGrant&)
{
    GachaBoxManager& boxes = GachaBoxManager::instance();
    if (const std::string name = RewardHelper::GetGachaBoxNameFromReward(reward); name.empty())
        Log::Warning("Invalid or null Gacha Box Name");
    else
        boxes.PullGachaBox(boxes.GetGachaBoxConfig(name), RewardHelper::GetGachaBoxPullRewardAmount(reward));
    RewardHelper::GachaPullRewardEnd();
}

void ApplyByRarityReward(const RewardConfig& reward, const RewardGrant&)
{
    if (!RewardHelper::TryApplyItemFromGachaBoxByRarity(reward))
        Log::Warning("Unable to apply reward {}", EnumName(reward.type));
}

void PayForMissingItems(const RewardConfig& reward, int missing)
{
    if (const std::string resource = reward.Text("resourceType"); resource.empty())
        Log::Warning("Unable to grant resources. Null or empty resource name");
    else
        RewardHelper::ApplyReward(
            RewardConfig::OfResource(resource, SaturatedProduct(reward.Number("int", 0), missing)));
}
}

// What a rarity cannot supply is asked of the next lower one, and what is left over is paid in a resource.
bool RewardHelper::TryApplyItemFromGachaBoxByRarity(const RewardConfig& reward)
{
    const std::optional<std::string> box = TryGetGachaBoxName(reward);
    if (!box)
    {
        Log::Warning("Unable to apply gacha box reward. Fail trying to get gacha box name");
        return false;
    }
    using enum GachaBoxItemRarity;
    GachaBoxManager& boxes = GachaBoxManager::instance();
    GachaBoxManager::PulledItems pulled;
    bool completed = false;
    int missing = 0;
    for (const GachaBoxItemRarity rarity : {Legendary, Epic, Rare, Common})
        boxes.TryPullItemByRarity(*box, SaturatedSum(missing, GetAmountOfItemRequestedByRarity(rarity, reward)), rarity,
                                  missing, pulled, completed);
    DialogManager::Open<GachaBoxRevealDialog>(boxes.GetGachaBoxConfig(*box), pulled, completed);
    if (missing > 0)
        PayForMissingItems(reward, missing);
    return true;
}

int RewardHelper::GetAmountOfItemRequestedByRarity(GachaBoxItemRarity rarity, const RewardConfig& reward)
{
    return reward.Number(EnumName(rarity), 0);
}

std::optional<std::string> RewardHelper::TryGetGachaBoxName(const RewardConfig& reward)
{
    std::string name = reward.Text("string");
    return name.empty() ? std::nullopt : std::optional(std::move(name));
}

void RegisterGachaBoxRewards()
{
    RewardHelper::Register(RewardType::PoliticianGachaBoxPull, ApplyPullReward);
    RewardHelper::Register(RewardType::ItemFromGachaBoxByRarity, ApplyByRarityReward);
}
}
