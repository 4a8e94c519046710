#pragma once

#include "ui/dots/UINotificationDot.h"

namespace landslide
{
struct ShopItemConfig;

// Shows while a limited offer runs, or the free box is ready.
class ShopNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
    static bool CheckShopFreeItemNotificationDot(const ShopItemConfig& item);
};
}
