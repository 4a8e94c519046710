#pragma once

#include "engine/widgets/Widgets.h"
#include "items/ItemsConfig.h"

namespace landslide
{
// One item with its count; the screens of badges and live events show theirs with it too.
class InventoryGridItem : public Component
{
public:
    // The dot shows once: showing it marks the item as seen.
    void Populate(const ItemConfig& item, bool allowRedDot, bool displayEventBadgeAsGeneric);
    void NameInUpperCase();
    void OnInfoClick();

    Image iconImage;
    Label nameText;
    Label descriptionText;
    Label countText;
    Button infoButton;
    const ItemConfig* itemConfig = nullptr;

private:
    void Bind(Binder& binder) override;
    void ShowDotIfNew();
};
}
