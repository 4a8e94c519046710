/*
 * Shows one item in a cell: icon, name, description, count and, where a text exists for it, an
 * info button. Populate keeps a pointer to the item, which the dot and the info alert use later,
 * so the item must outlive the cell.
 */
#include "items/views/InventoryGridItem.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "items/ItemManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
namespace
{
std::string InfoKeyOf(const ItemConfig& item)
{
    return "ItemInfo_" + item.name;
}

// After an ascension the badges count only together, so their own descriptions no longer hold.
bool IsPooledBadge(const ItemConfig& item)
{
    return item.type == ItemType::EventBadge && ItemManager::AreEventBadgesPooled();
}

std::string CountText(const ItemConfig& item)
{
    const int count = ItemManager::instance().GetItemCount(item);
    // A count of 3 reads "3/10" under a limit of 10, and plain "3" when the limit is 0 or less.
    return item.limit > 0 ? fmt::format("{}/{}", count, item.limit) : std::to_string(count);
}
}

void InventoryGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, iconImage, nameText, descriptionText, countText, infoButton);
    BIND_HANDLERS(binder, &InventoryGridItem::OnInfoClick);
}

void InventoryGridItem::Populate(const ItemConfig& item, bool allowRedDot, bool displayEventBadgeAsGeneric)
{
    auto& texts = LocalizationManager::instance();
    // Only the description turns generic; icon, name and count stay the badge's own.
    const bool generic = displayEventBadgeAsGeneric && IsPooledBadge(item);
    itemConfig = &item;
    iconImage.SetSprite(SpriteManager::instance().GetItemIcon(item.name));
    nameText.SetText(texts.GetItemName(item.name));
    descriptionText.SetText(texts.GetItemDescription(generic ? "GenericEventBadge" : item.name));
    countText.SetText(CountText(item));
    infoButton.SetActive(texts.HasText(InfoKeyOf(item)));
    if (allowRedDot)
        ShowDotIfNew();
}

void InventoryGridItem::ShowDotIfNew()
{
    if (!ItemManager::instance().IsItemMarkedNew(*itemConfig))
        return;
    UIUtil::SetNotificationDotVisibility(view(), true);
    // Marking comes after the test above, so the next cell filled for this item shows no dot
    // unless it is marked new again.
    ItemManager::instance().MarkItemAsOld(*itemConfig);
}

void InventoryGridItem::NameInUpperCase()
{
    nameText.SetText(Strings::ToUpper(nameText.text()));
}

void InventoryGridItem::OnInfoClick()
{
    if (itemConfig)
        DialogHelper::DisplayAlert(LocalizationManager::instance().GetItemName(itemConfig->name),
                                   Localize(InfoKeyOf(*itemConfig)));
}
}
