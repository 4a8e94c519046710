#pragma once

#include "items/ItemsConfig.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dots/UINotificationDot.h"

namespace landslide
{
// What the player owns, as it stood when the screen was opened.
class InventoryDialog : public BaseDialog
{
public:
    static inline const std::vector<ItemType> typesToDisplay{ItemType::Simple, ItemType::EventBadge};

    void Populate();

    Template gridItemTemplate;
    Layout gridItemLayout;

private:
    void Bind(Binder& binder) override;
};

class InventoryButtonNotificationDot : public UINotificationDot
{
public:
    static bool HasNewItems();
    bool ShouldShowRedDot() override { return HasNewItems(); }
};
}
