/*
 * Shows the ascension resources and the crafted items as rows, with a button that collects what
 * the first-tier resource has generated. Populate builds the rows from one template and ends in
 * Refresh, which runs again at an interval and after each collection. A row works in one of two
 * ways: with an itemName it describes that item, and without one it describes the resource type it
 * was given.
 */
#include "progression/ascension/views/AscensionResourceDialog.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "items/ItemManager.h"
#include "items/crafting/CraftingManager.h"
#include "items/crafting/views/CraftingDialog.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
Sprite GenerationIcon()
{
    // The emptiness test guards front(): an event without generated resources falls back to the
    // same sprite as the main game.
    const std::vector<std::string>& generated = ResourceManager::instance().generatedResourceTypes;
    return GameManager::InEvent() && !generated.empty() ? SpriteManager::instance().GetResourceIcon(generated.front())
                                                        : SpriteManager::instance().GetSprite("crypto");
}
}

void AscensionResourceGridItem::PopulateResource(const std::string& type)
{
    // Runs for an empty type too, while the name and description are left as they were.
    Populate(type);
    if (type.empty())
        return;
    nameLabel.SetText(LocalizationManager::instance().GetResourceName(type));
    RefreshInfo();
}

void AscensionResourceGridItem::PopulateItem(const std::string& name)
{
    // Stored before anything is refreshed, because RefreshAmount and RefreshInfo choose between
    // item and resource by it. An empty name therefore puts the row back to showing a resource.
    itemName = name;
    if (name.empty())
        return;
    nameLabel.SetText(LocalizationManager::instance().GetItemName(name));
    SetIconSprite(SpriteManager::instance().GetItemIcon(name));
    Refresh();
}

void AscensionResourceGridItem::Refresh()
{
    RefreshAmount();
    RefreshInfo();
}

void AscensionResourceGridItem::RefreshAmount()
{
    if (itemName.empty())
        return ResourceGridItem::RefreshAmount();
    // A limit of 0 or less means that no limit is shown: 1500 items with a limit of 2000 give
    // "1,500 / 2,000", and without a limit just "1,500".
    const int limit = ItemManager::instance().GetItemLimit(itemName);
    SetLabelText(StringUtil::AddCommasAtThousands(ItemManager::instance().GetItemCount(itemName)) +
                 (limit > 0 ? " / " + StringUtil::AddCommasAtThousands(limit) : ""));
}

void AscensionResourceGridItem::RefreshInfo()
{
    infoLabel.SetText(itemName.empty() ? DescribeResource() : DescribeItem());
}

void AscensionResourceGridItem::Bind(Binder& binder)
{
    ResourceGridItem::Bind(binder);
    BIND_PARTS(binder, nameLabel, infoLabel);
}

std::string AscensionResourceGridItem::DescribeResource() const
{
    const ResourceManager& resources = ResourceManager::instance();
    // Description, generation and applied effects are joined in this order, with two line breaks
    // asked for between them.
    std::string text = LocalizationManager::instance().GetResourceDescription(resourceType);
    text = StringUtil::AppendWithNewLines(text, resources.LocalizeResourceGeneration(resourceType), 2);
    return StringUtil::AppendWithNewLines(text, resources.LocalizeAppliedResourceEffects(resourceType), 2);
}

std::string AscensionResourceGridItem::DescribeItem() const
{
    const std::string description = LocalizationManager::instance().GetItemDescription(itemName);
    const std::string effects = ItemManager::instance().LocalizeAppliedItemEffects(itemName);
    // An item without effects gets the bare description, with no blank lines or empty heading
    // after it.
    return effects.empty() ? description
                           : description + "\n\n" + Localize("gacha_box_item_effects", {{"effects", effects}});
}

void AscensionResourceDialog::Populate()
{
    // Comes before Refresh, which goes through the rows made here.
    PopulateRows();
    collectIcon.SetSprite(SpriteManager::instance().GetResourceIcon(ResourceType::ASCENSION_TIER_1));
    generationIcon.SetSprite(GenerationIcon());
    Refresh();
}

void AscensionResourceDialog::Refresh()
{
    for (const Ref<AscensionResourceGridItem>& row : m_rows)
        row->Refresh();
    const int waiting = ResourceManager::instance().GetGeneratedResourceAmount(ResourceType::ASCENSION_TIER_1);
    // With nothing waiting the button can't be pressed, though its label still shows the amount of
    // 0.
    collectButton.SetInteractable(waiting > 0);
    collectLabel.SetText(Localize("CollectAmountLabel", {{"amount", StringUtil::AddCommasAtThousands(waiting)}}));
    // Starts the interval afresh, so a refresh after a collection also puts off the next timed
    // one.
    m_intervalTimer = 0;
}

void AscensionResourceDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, rowTemplate, gridItemLayout, collectButton, collectIcon, collectLabel, generationIcon);
    BIND_HANDLERS(binder, &AscensionResourceDialog::OnCollectClick, &AscensionResourceDialog::OnExchangeButtonPressed);
}

void AscensionResourceDialog::Start()
{
    BaseDialog::Start();
    // The lambda ignores which resource was collected and how much, so a collection made elsewhere
    // updates this dialog too.
    ResourceManager::instance().resourceCollectedCallbacks.Add(this, [this](const std::string&, int) { Refresh(); });
}

void AscensionResourceDialog::Update()
{
    // Readiness comes first, so the interval isn't even checked while the game is not ready.
    if (GameManager::IsReady() && Time::Elapsed(m_intervalTimer, UPDATE_INTERVAL))
        Refresh();
}

void AscensionResourceDialog::PopulateRows()
{
    // Children and list are cleared together: rows left in m_rows would have Refresh call into
    // destroyed objects, and children left in the layout would show twice when Populate runs
    // again.
    UIUtil::DestroyChildren(gridItemLayout);
    m_rows.clear();
    // Resources are added before items, which sets their order in the layout. Where no row
    // component comes back, the entry is skipped and m_rows holds no null.
    for (const std::string& type : ResourceManager::instance().ascensionResourceTypes)
        if (auto* row = UIUtil::AddChildComponent<AscensionResourceGridItem>(gridItemLayout, rowTemplate))
            m_rows.emplace_back(row)->PopulateResource(type);
    for (const ItemConfig* item : ItemManager::instance().GetAvailableItemConfigs({ItemType::AscensionCrafted}))
        if (auto* row = UIUtil::AddChildComponent<AscensionResourceGridItem>(gridItemLayout, rowTemplate))
            m_rows.emplace_back(row)->PopulateItem(item->name);
}

void AscensionResourceDialog::OnCollectClick()
{
    // Needs no Refresh of its own, as the callback added in Start brings it.
    ResourceManager::instance().CollectGeneratedResource(ResourceType::ASCENSION_TIER_1);
}

void AscensionResourceDialog::OnExchangeButtonPressed()
{
    OnCloseButtonClick();
    // This dialog is already closed by now, so with crafting disabled nothing opens in its place.
    if (CraftingManager::instance().IsEnabled())
        DialogManager::Open<CraftingDialog>();
}
}
