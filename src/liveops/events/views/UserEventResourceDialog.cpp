/*
 * Lists the event's resources, one row for each type, beside a button that collects the generated
 * event resource. Populate builds the rows and icons and ends in Refresh, which updates only
 * amounts and texts and so can run again without rebuilding anything. Collection goes through
 * ResourceManager, whose callback the dialog joins in Start.
 */
#include "liveops/events/views/UserEventResourceDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "items/crafting/CraftingManager.h"
#include "items/crafting/views/CraftingDialog.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void UserEventResourceDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, eventResourceGridItemPrefab, eventResourceGridItemLayout, collectButton, collectIcon,
               collectLabel, generationIcon);
    BIND_HANDLERS(binder, &UserEventResourceDialog::OnCollectClick, &UserEventResourceDialog::OnExchangeButtonPressed);
}

void UserEventResourceDialog::Start()
{
    BaseDialog::Start();
    ResourceManager::instance().resourceCollectedCallbacks.Add(this, &UserEventResourceDialog::OnResourceCollected);
}

void UserEventResourceDialog::Populate()
{
    const ResourceManager& resources = ResourceManager::instance();
    SpriteManager& sprites = SpriteManager::instance();
    // Old rows go first, or a second Populate would list every type twice.
    UIUtil::DestroyChildren(eventResourceGridItemLayout);
    for (const std::string& type : resources.eventResourceTypes)
        if (auto* row = UIUtil::AddChildComponent<UserEventResourceGridItem>(eventResourceGridItemLayout,
                                                                             eventResourceGridItemPrefab))
            row->Populate(type);
    collectIcon.SetSprite(sprites.GetResourceIcon(ResourceType::EVENT));
    if (!GameManager::InEvent())
        generationIcon.SetSprite(sprites.GetSprite("crypto"));
    else if (!resources.generatedResourceTypes.empty())
        generationIcon.SetSprite(sprites.GetResourceIcon(resources.generatedResourceTypes.front()));
    Refresh();
}

void UserEventResourceDialog::Refresh()
{
    const int amount = ResourceManager::instance().GetGeneratedResourceAmount(ResourceType::EVENT);
    // An amount of 0 greys the button out, though the label still shows it.
    collectButton.SetInteractable(amount > 0);
    collectLabel.SetText(Localize("CollectAmountLabel", {{"amount", BigIntegerUtil::Abbreviate(amount)}}));
    if (eventResourceGridItemLayout)
        for (auto* row : eventResourceGridItemLayout->GetComponentsInChildren<UserEventResourceGridItem>())
            row->Refresh();
}

void UserEventResourceDialog::OnCollectClick() const
{
    // Only asks for the collection; the amount and the rows aren't refreshed here.
    ResourceManager::instance().CollectGeneratedResource(ResourceType::EVENT);
}

void UserEventResourceDialog::OnExchangeButtonPressed()
{
    Close();
    // The dialog closes either way, but with crafting disabled nothing opens in its place.
    if (CraftingManager::instance().IsEnabled())
        DialogManager::Open<CraftingDialog>();
}

void UserEventResourceGridItem::Bind(Binder& binder)
{
    ResourceGridItem::Bind(binder);
    BIND_PARTS(binder, infoLabel, title);
}

void UserEventResourceGridItem::Populate(const std::string& type)
{
    // The base goes first because RefreshInfo reads resourceType, which this override doesn't set
    // itself.
    ResourceGridItem::Populate(type);
    RefreshInfo();
}

void UserEventResourceGridItem::Refresh()
{
    RefreshAmount();
    RefreshInfo();
}

void UserEventResourceGridItem::RefreshInfo() const
{
    // A row that has no type yet is left alone, since there is nothing to look its texts up by.
    if (resourceType.empty())
        return;
    const ResourceManager& resources = ResourceManager::instance();
    LocalizationManager& texts = LocalizationManager::instance();
    std::string info = texts.GetResourceDescription(resourceType);
    // The text grows in a fixed order: the description, then how the resource is generated, then
    // the effects it applies.
    info = StringUtil::AppendWithNewLines(info, resources.LocalizeResourceGeneration(resourceType), 2);
    infoLabel.SetText(StringUtil::AppendWithNewLines(info, resources.LocalizeAppliedResourceEffects(resourceType), 2));
    title.SetText(texts.GetResourceName(resourceType, 1));
}
}
