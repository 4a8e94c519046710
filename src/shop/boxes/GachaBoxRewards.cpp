#include "shop/boxes/GachaBoxRewards.h"

#include "economy/costs/CostHelper.h"
#include "economy/resources/ResourceManager.h"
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

// A reward of pulls is paid whole or not at all: a box that the game does not have pays nothing, one that empties
// holds only the pulls that are left, and the pulls of a box with a price are paid for.
std::string WhyNoPull(const RewardConfig& reward)
{
    const std::string name = RewardHelper::GetGachaBoxNameFromReward(reward);
    const GachaBoxConfig* box = GachaBoxManager::instance().GetGachaBoxConfig(name);
    if (!box)
        return name.empty() ? "the reward names no box" : fmt::format("there is no box {}", name);
    int most = GachaBoxManager::MOST_REWARDED_PULLS;
    if (box->type == GachaBoxType::Common)
    {
        most = 0;
        for (const GachaBoxItemConfig& item : box->boxItems)
            most = SaturatedSum(most, GachaBoxManager::GetPullsLeftForBoxItem(item, name));
    }
    if (most < 1)
        return fmt::format("the box {} has no pulls left", name);
    if (std::string fault = RewardHelper::CountFault(reward, "count", false, most); !fault.empty())
        return fault;
    return CostHelper::CanCoverCosts(box->costs, RewardHelper::GetGachaBoxPullRewardAmount(reward))
               ? ""
               : fmt::format("the pulls of the box {} cost more than the player has", name);
}

void ApplyByRarityReward(const RewardConfig& reward, const RewardGrant&)
{
    if (!RewardHelper::TryApplyItemFromGachaBoxByRarity(reward))
        Log::Warning("Unable to apply reward {}", EnumName(reward.type));
}

// Cards chosen by rarity are drawn one by one while the frame waits, and a count that reads otherwise than written
// would draw other cards than the gift says; a card that no rarity has left is paid in the resource, which must be one.
std::string WhyNoCardsByRarity(const RewardConfig& reward)
{
    const std::string name = RewardHelper::TryGetGachaBoxName(reward).value_or("");
    if (!GachaBoxManager::instance().GetGachaBoxConfig(name))
        return name.empty() ? "the reward names no box" : fmt::format("there is no box {}", name);
    int cards = 0;
    using enum GachaBoxItemRarity;
    for (const GachaBoxItemRarity rarity : {Legendary, Epic, Rare, Common})
    {
        const std::string key(EnumName(rarity));
        if (std::string fault = RewardHelper::CountFault(reward, key, false, GachaBoxManager::MOST_REWARDED_PULLS, 0);
            !fault.empty())
            return fault;
        cards = SaturatedSum(cards, reward.Number(key, 0));
    }
    if (cards < 1 || cards > GachaBoxManager::MOST_REWARDED_PULLS)
        return fmt::format("the reward asks for {} cards, and pays from 1 to {}", cards,
                           GachaBoxManager::MOST_REWARDED_PULLS);
    if (!reward.parameters.contains("resourceType") && !reward.parameters.contains("int"))
        return "";
    if (!ResourceManager::instance().GetResourceItemConfig(reward.Text("resourceType")))
        return fmt::format("there is no resource {} to pay for the cards that are missing",
                           reward.Text("resourceType"));
    return RewardHelper::CountFault(reward, "int", true, std::numeric_limits<int>::max());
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
    RewardHelper::Register(RewardType::PoliticianGachaBoxPull, ApplyPullReward, WhyNoPull);
    RewardHelper::Register(RewardType::ItemFromGachaBoxByRarity, ApplyByRarityReward, WhyNoCardsByRarity);
}
}
