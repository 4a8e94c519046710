/*
 * Lists the first box's items as equipment that the player can inspect and wear, and provides the
 * button that leads there. Each row joins three sources: the box item, the item config that its
 * first reward names, and the level and strength held by EnchantmentManager. Populate fills a row
 * once, and from then on the equip signal refreshes its button text, worn mark and bonus. A tap on
 * equip checks the candidate against the requirements stored when the row was filled, before it
 * hands the item to EnchantmentManager.
 */
#include "items/equipment/views/EnchantmentInfoDialog.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "engine/base/Math.h"
#include "engine/scene/Binder.h"
#include "items/ItemManager.h"
#include "items/equipment/EnchantmentManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/user/UserManager.h"
#include "shop/boxes/GachaBoxManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
// Null when the box item is missing or its first reward is not an item, so callers have to check.
const ItemConfig* ItemOf(const GachaBoxItemConfig* boxItem)
{
    const std::string name = EnchantmentManager::ItemNameOf(boxItem);
    return name.empty() ? nullptr : ItemManager::instance().GetItemConfig(name);
}

// Who may wear an item is noted on its first prerequisite.
std::string Requirement(const ItemConfig* item, std::string_view key)
{
    // A missing key and a value that is not a string both come out as empty, which means no
    // requirement.
    const Json* value = item && !item->prereqs.empty() ? item->prereqs.front().if_contains(key) : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : "";
}

// Empty for an option that is no amount.
std::string DescribeOption(const EffectConfig& effect, std::string_view key, const Json& value, int strength)
{
    // Amounts are whole numbers without a sign for percent: 5 at strength 3 reads 15.
    if (key == "amount")
        return std::to_string(SaturatedProduct(FromJson<int>(value), strength));
    if (key != "percent" && key != "bonus")
        return "";
    // A percent of 0.5 at strength 3 is formatted as 1.500 and shown as 1.5%.
    float total = FromJson<float>(value) * static_cast<float>(strength);
    // This effect is shown with its sign turned, so 10 at strength 2 reads -20%. Subtracting from
    // 0 keeps a zero from being printed as -0.
    if (key == "percent" && effect.effectType == "MultiplyAlignmentInvestmentTime")
        total = 0 - total;
    // Only this effect's bonus is divided by 100: 250 at strength 1 reads 2.5%.
    if (key == "bonus" && effect.effectType == "AddPrestigeBonus")
        total /= 100;
    return StringUtil::TrimTrailingZeroes(fmt::format("{:.3f}", total)) + "%";
}

// The last amount among its effects speaks for the item.
std::string DescribeBonus(const ItemConfig& item, int strength)
{
    std::string bonus;
    for (const EffectConfig& effect : item.effects)
        for (const auto& [key, value] : effect.effectOptions)
            if (std::string text = DescribeOption(effect, key, value, strength); !text.empty())
                bonus = std::move(text);
    return bonus;
}
}

void EnchantmentInfoDialog::Open(std::string_view itemToHighlight)
{
    // Without a first box there is nothing to list, and no dialog opens.
    if (const GachaBoxConfig* box = GachaBoxManager::instance().GetGachaBoxConfig(0))
        DialogManager::Open<EnchantmentInfoDialog>(box->name, itemToHighlight);
}

void EnchantmentInfoDialog::Bind(Binder& binder)
{
    GachaBoxInfoDialog::Bind(binder);
    BIND_PARTS(binder, helpPanelTemplate);
}

// The page is the wardrobe, whichever box fills it.
std::string EnchantmentInfoDialog::TitleOf(std::string_view) const
{
    return Localize("DialogTitle_EnchantmentInfoDialog");
}

void EnchantmentInfoDialog::AddHeader()
{
    if (helpPanelTemplate)
        UIUtil::AddChild(gridItemLayout, helpPanelTemplate);
}

void EnchantmentHelpPanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, Title, Subtitles, HelpText);
}

void EnchantmentHelpPanel::OnEnable()
{
    Title.SetText(Localize("enchant_help_title"));
    // Stops at the shorter of the two lists, so each subtitle has its text. The localization keys
    // count from 0.
    for (std::size_t i = 0; i < std::min(Subtitles.size(), HelpText.size()); ++i)
    {
        Subtitles[i].SetText(Localize(fmt::format("enchant_help_subtitle_{}", i)));
        HelpText[i].SetText(Localize(fmt::format("enchant_help_text_{}", i)));
    }
}

void EnchantmentInfoGridItem::Bind(Binder& binder)
{
    GachaBoxItemIconAndLabel::Bind(binder);
    BIND_PARTS(binder, nameLabel, infoLabel, levelLabel, CurrentBonusLabel, RequisitesGrid, requisiteTemplate,
               EquipButton, EquipButtonText);
    BIND_HANDLERS(binder, &EnchantmentInfoGridItem::EquipItem);
}

void EnchantmentInfoGridItem::Start()
{
    // Equipping one item changes two rows, the one put on and the one taken off, so every row
    // listens.
    EnchantmentManager::OnItemEquipped.Add(this, &EnchantmentInfoGridItem::RefreshLabel);
}

void EnchantmentInfoGridItem::Populate(std::string_view gachaBoxName, const GachaBoxItemConfig& boxItemConfig)
{
    GachaBoxItemIconAndLabel::Populate(gachaBoxName, boxItemConfig);
    RefreshPullCount(false);
    if (!m_rewardToDisplay)
        return;
    // Levels are stored under the name of the given item, not the box item's own name.
    const int level = EnchantmentManager::GetLevelForItem(EnchantmentManager::ItemNameOf(m_boxItemConfig));
    nameLabel.SetText(RewardHelper::LocalizeRewardName(*m_rewardToDisplay));
    levelLabel.SetText(Localize("enchant_level", {{"level", std::to_string(level)}}));
    infoLabel.SetText(DescribeReward());
    ShowRequirements();
    // The item must have a config and must have been pulled at least once before it can be worn.
    EquipButton.SetInteractable(ItemOf(m_boxItemConfig) && UnitsPulled() > 0);
    RefreshLabel();
}

void EnchantmentInfoGridItem::ShowRequirements()
{
    static const StringMap<std::string> ICONS{{"male", "enchant_male"},
                                              {"female", "enchant_female"},
                                              {"city", "enchant_conservative"},
                                              {"country", "enchant_liberal"}};
    // Both are kept in the row because UnmetRequirement reads them again when the player taps
    // equip.
    m_gender = Requirement(ItemOf(m_boxItemConfig), "gender");
    m_alignment = Requirement(ItemOf(m_boxItemConfig), "alignment");
    UIUtil::DestroyChildren(RequisitesGrid);
    // An empty requirement has no entry in the table, so it adds no icon.
    for (const std::string& requirement : {m_gender, m_alignment})
        if (const std::string* key = ICONS.Find(requirement))
            UIUtil::AddChild(RequisitesGrid, requisiteTemplate)
                .As<Image>()
                .SetSprite(SpriteManager::instance().GetSpriteByKey(*key));
}

void EnchantmentInfoGridItem::RefreshLabel()
{
    // The equip signal can reach a row that has no box item yet.
    if (!m_boxItemConfig)
        return;
    const bool worn = EnchantmentManager::instance().IsEquipped(*m_boxItemConfig);
    EquipButtonText.SetText(Localize(worn ? "equipped_enchant" : "equip_enchant"));
    view().Set("worn", worn);
    // The bonus has to follow, because being worn multiplies the item's strength.
    UpdateBonusLabel(UnitsPulled());
}

void EnchantmentInfoGridItem::UpdateBonusLabel(int amountPulled) const
{
    const ItemConfig* item = ItemOf(m_boxItemConfig);
    if (!item || item->effects.empty())
        return CurrentBonusLabel.SetText(Localize("gacha_box_item_effects_empty"));
    // Copies multiply with strength: 2 pulled at level 3 with a worn multiplier of 5 give 2 times
    // 15, so each effect is described 30 times over.
    const int strength = SaturatedProduct(amountPulled, EnchantmentManager::instance().GetStrengthOf(item->name));
    if (const std::string bonus = DescribeBonus(*item, strength); !bonus.empty())
        CurrentBonusLabel.SetText(Localize("gacha_box_item_effects", {{"effects", bonus}}));
}

std::string EnchantmentInfoGridItem::UnmetRequirement() const
{
    const CandidateModel* candidate = UserManager::instance().Store(&UserModel::selectedCandidate, GameMode::UserEvent);
    // Alignment is tested before gender, and only the first failure is reported. Without a
    // selected candidate, any requirement counts as unmet.
    if (!m_alignment.empty() && (!candidate || candidate->alignment != m_alignment))
        return m_alignment;
    // When the row has no gender requirement, both branches return an empty string.
    return candidate && candidate->gender == m_gender ? "" : m_gender;
}

void EnchantmentInfoGridItem::EquipItem()
{
    EnchantmentManager& equipment = EnchantmentManager::instance();
    // An unmet requirement only raises the alert. A tap on the item already worn does nothing, and
    // the panel stays open.
    if (const std::string unmet = UnmetRequirement(); !unmet.empty())
        DialogHelper::DisplayAlert("CannotEquip", Replacements{{"requirement", unmet}});
    else if (m_boxItemConfig && !equipment.IsEquipped(*m_boxItemConfig))
    {
        // Fires OnItemEquipped, so the rows are refreshed before the current panel is closed.
        equipment.EquipItem(*m_boxItemConfig);
        if (BaseDialog* panel = DialogManager::instance().GetCurrentPanel())
            panel->OnCloseButtonClick();
    }
}

void EnchantmentButton::Bind(Binder& binder)
{
    BaseFeatureButton::Bind(binder);
    BIND_PARTS(binder, rarityBackground);
}

void EnchantmentButton::Refresh()
{
    // The button is visible only in an event that has an enchantment config; the rest is skipped
    // while it is hidden.
    view().SetActive(EnchantmentManager::instance().IsEnabled());
    if (!view().IsActive())
        return;
    SpriteManager& sprites = SpriteManager::instance();
    const GachaBoxItemConfig* worn = EnchantmentManager::instance().equipedItem;
    SetIconSprite(worn ? RewardHelper::GetRewardIcon(worn->rewards.at(0)) : sprites.GetSpriteByKey("empty_equipment"));
    SetLabelText(Localize(worn ? "EnchantmentButtonLabelEquiped" : "EnchantmentButtonLabelEquip"));
    // An empty sprite clears the rarity background left by an item that is no longer worn.
    rarityBackground.SetSprite(worn ? sprites.GetGachaBoxGridItemBackground(EnumName(worn->rarity)) : Sprite());
}

// The page opens while the box is still shut too: it shows what the box holds, and that nothing is owned yet.
void EnchantmentButton::OnClick()
{
    // Passes the box item's own name to highlight, which is empty while nothing is worn.
    if (EnchantmentManager::instance().IsEnabled())
        EnchantmentInfoDialog::Open(EnchantmentManager::instance().GetEquippedItemName());
}
}
