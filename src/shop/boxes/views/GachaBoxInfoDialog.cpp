/*
 * Lists what a box contains and defines the cells used by the box screen and by this list. Cells
 * and rows share the base class's Populate and add their own count or texts after it. In the
 * dialog, Populate builds the rows and remembers the one to highlight, and Start then scrolls to
 * it, so Populate has to come first for the scroll to happen.
 */
#include "shop/boxes/views/GachaBoxInfoDialog.h"

#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "items/ItemManager.h"
#include "items/equipment/EnchantmentManager.h"
#include "items/equipment/views/EnchantmentInfoDialog.h"
#include "politics/politicians/PoliticianManager.h"
#include "rules/rewards/RewardHelper.h"
#include "shop/boxes/GachaBoxManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void ShowGachaBoxContent(const std::string& gachaBoxName, const std::string& itemToHighlight)
{
    if (EnchantmentManager::instance().IsEnabled())
        DialogManager::Open<EnchantmentInfoDialog>(gachaBoxName, itemToHighlight);
    else
        DialogManager::Open<GachaBoxInfoDialog>(gachaBoxName, itemToHighlight);
}

void GachaBoxGridItem::Bind(Binder& binder)
{
    GachaBoxItemIconAndLabel::Bind(binder);
    BIND_HANDLERS(binder, &GachaBoxGridItem::OnClick);
}

void GachaBoxGridItem::Populate(std::string_view gachaBoxName, const GachaBoxItemConfig& boxItemConfig)
{
    GachaBoxItemIconAndLabel::Populate(gachaBoxName, boxItemConfig);
    // The base class leaves the label blank and the checkmark off, so the count is filled in
    // afterwards.
    Refresh();
}

void GachaBoxGridItem::OnClick() const
{
    // A cell that hasn't been populated has no item to point at, so a click on it does nothing.
    if (m_boxItemConfig)
        ShowGachaBoxContent(m_gachaBoxName, m_boxItemConfig->name);
}

void GachaBoxInfoGridItem::Bind(Binder& binder)
{
    GachaBoxItemIconAndLabel::Bind(binder);
    BIND_PARTS(binder, nameLabel, infoLabel, bonusLabel);
}

void GachaBoxInfoGridItem::Populate(std::string_view gachaBoxName, const GachaBoxItemConfig& boxItemConfig)
{
    GachaBoxItemIconAndLabel::Populate(gachaBoxName, boxItemConfig);
    // Hidden by default, and only ShowBonus turns it on, so a row without an item reward never
    // shows it.
    bonusLabel.SetActive(false);
    // False keeps the numbers in the list: a finished item reads 5/5 here, where the box screen
    // shows a checkmark.
    RefreshPullCount(false);
    // The calls below dereference the reward, DescribeReward included, so an item without rewards
    // stops here with its count shown.
    if (!m_rewardToDisplay)
        return;
    nameLabel.SetText(RewardHelper::LocalizeRewardName(*m_rewardToDisplay));
    infoLabel.SetText(DescribeReward());
    if (m_rewardToDisplay->type == RewardType::Item)
        ShowBonus(RewardHelper::GetItemRewardName(*m_rewardToDisplay));
}

// A politician's bonus goes by its level, and is on its card.
void GachaBoxInfoGridItem::ShowBonus(const std::string& itemName) const
{
    if (PoliticianManager::instance().IsSystemActive())
        return;
    const std::string effects = ItemManager::instance().LocalizeAppliedItemEffects(itemName);
    bonusLabel.SetActive(true);
    // An item without effects gets a text that says so; the label isn't left blank.
    bonusLabel.SetText(effects.empty() ? Localize("gacha_box_item_effects_empty")
                                       : Localize("gacha_box_item_effects", {{"effects", effects}}));
}

void GachaBoxInfoDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, gridItemTemplate, gridItemLayout, gridItemScrollRect);
}

std::string GachaBoxInfoDialog::TitleOf(std::string_view gachaBoxName) const
{
    return LocalizationManager::instance().GetGachaBoxName(gachaBoxName);
}

// An unknown box name still sets the title but leaves the rows as they are.
void GachaBoxInfoDialog::Populate(std::string_view gachaBoxName, std::string_view itemToHighlight)
{
    SetTitleText(TitleOf(gachaBoxName));
    const GachaBoxConfig* box = GachaBoxManager::instance().GetGachaBoxConfig(gachaBoxName);
    if (!box || !gridItemLayout)
        return;
    UIUtil::DestroyChildren(gridItemLayout);
    // Called after the clearing and before the first row, so whatever an override adds stands at
    // the top.
    AddHeader();
    if (box->completionItem)
        AddRow(gachaBoxName, *box->completionItem, itemToHighlight);
    for (const GachaBoxItemConfig& item : box->boxItems)
        AddRow(gachaBoxName, item, itemToHighlight);
}

void GachaBoxInfoDialog::AddRow(std::string_view gachaBoxName, const GachaBoxItemConfig& item,
                                std::string_view itemToHighlight)
{
    // Looks the component up by the base class, so the template may carry any row class derived
    // from it, and the virtual Populate picks the right texts.
    auto* row = UIUtil::AddChildComponent<GachaBoxItemIconAndLabel>(gridItemLayout, gridItemTemplate);
    if (!row)
        return;
    row->Populate(gachaBoxName, item);
    // If several rows have this name, the last one added is the target.
    if (item.name == itemToHighlight)
        m_gridItemToHighlight = row->view();
}

void GachaBoxInfoDialog::Start()
{
    BaseDialog::Start();
    if (m_gridItemToHighlight)
        StartTask(ScrollToHighlight());
}

// The rows have no places before they have been laid out.
Task GachaBoxInfoDialog::ScrollToHighlight()
{
    co_await NextFrame();
    // The base class returns 0 and goes straight on; an override can hold the scroll back for
    // longer.
    if (ScrollDelay() > 0)
        co_await Seconds(ScrollDelay());
    co_await UIUtil::ScrollToPosition(
        UIUtil::GetTargetHighlightedGridItemPosition(m_gridItemToHighlight, gridItemLayout, gridItemScrollRect),
        gridItemScrollRect);
}
}
