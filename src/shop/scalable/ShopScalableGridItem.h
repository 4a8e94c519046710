#pragma once

#include "shop/views/ShopGridItem.h"

namespace landslide
{
// Offers one of its rewards in each period, at a price that rises with every purchase.
// Each reward comes up once before any comes again.
class ShopScalableGridItem : public ShopCountdownGridItem
{
public:
    void Populate(const ShopItemConfig& item, std::string origin, bool startTimer = false,
                  bool isFeaturedItem = false) override;
    void Refresh() override;
    void OnClick() override;
    void EnableItem() override { view().SetActive(boxConfig != nullptr); }
    void EnableUpdateTimer() { m_updateTimer = true; }

    int GetScalableRewardSelected() const { return shopItemConfig->GetScalableRewardSelected(); }
    void SetScalableRewardSelected(int value) { shopItemConfig->SetScalableRewardSelected(value); }
    // The first reading stores the present.
    std::int64_t GetItemExpireTime() const;
    void SetItemExpireTime();
    int GetTimeLeft() const;
    int CalculateNewReward();
    void OnTimeExpire();

    const ScalableBoxConfig* boxConfig = nullptr;

private:
    void Awake() override;
    std::string GetIconSpriteName() const override;
    void PopulateTitleAndDesc() override;
    void OnPurchased() override { shopItemConfig->IncreaseBoughtAmount(); }
    std::string TimerKey() const { return "scalable_shopItem_" + GetName() + "_expire_time"; }
    std::string RewardName() const { return shopItemConfig->GetSelectedReward()->Text("name"); }

    // Off during a purchase, so that the offer cannot change under the question.
    bool m_updateTimer = true;
};
}
