/*
 * Fills in the parts that the box cells have in common: icon, rarity, background and pull count.
 * Populate stores the box name and the item, and the later calls work from those, so it must run
 * before a count or a background can appear. It leaves the label blank and the checkmark off for
 * subclasses to set.
 */
#include "shop/boxes/views/GachaBoxItemIconAndLabel.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "rules/rewards/RewardHelper.h"
#include "shop/boxes/GachaBoxManager.h"

namespace landslide
{
void GachaBoxItemIconAndLabel::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_PARTS(binder, background);
    BIND_OPTIONAL_PARTS(binder, rarityLabel, button, completedCheckmark);
}

void GachaBoxItemIconAndLabel::Awake()
{
    IconAndLabelBehaviour::Awake();
    // The button is optional; without one the background simply never changes to its pressed look.
    if (!button)
        return;
    button.onPointerDown().Add(this, [this] { ShowBackground(true); });
    button.onPointerUp().Add(this, [this] { ShowBackground(false); });
}

void GachaBoxItemIconAndLabel::Populate(std::string_view gachaBoxName, const GachaBoxItemConfig& boxItemConfig)
{
    m_gachaBoxName = gachaBoxName;
    // Keeps the address of the caller's object, so the item must live in the configuration and not
    // be a temporary.
    m_boxItemConfig = &boxItemConfig;
    m_isCompletionItem = GachaBoxManager::instance().IsCompletionItem(boxItemConfig, gachaBoxName);
    m_rewardToDisplay = boxItemConfig.rewards.empty() ? nullptr : &boxItemConfig.rewards.front();
    object().SetName(boxItemConfig.name);
    if (m_rewardToDisplay)
        SetIconSprite(RewardHelper::GetRewardIcon(*m_rewardToDisplay));
    SetLabelText("");
    rarityLabel.SetText(Localize("rarity_name_" + Strings::ToLower(EnumName(boxItemConfig.rarity))));
    // Needs m_boxItemConfig from above, as ShowBackground returns early without it.
    ShowBackground(false);
    completedCheckmark.SetActive(false);
}

void GachaBoxItemIconAndLabel::ShowBackground(bool pressed) const
{
    if (!m_boxItemConfig)
        return;
    SpriteManager& sprites = SpriteManager::instance();
    const std::string rarity = EnumName(m_boxItemConfig->rarity);
    background.SetSprite(pressed ? sprites.GetGachaBoxGridItemBackgroundPressed(rarity)
                                 : sprites.GetGachaBoxGridItemBackground(rarity));
}

void GachaBoxItemIconAndLabel::RefreshPullCount(bool showCheckmarkIfCompleted)
{
    if (m_gachaBoxName.empty() || !m_boxItemConfig)
        return;
    // With a count of 5 and 3 pulled the label reads 3/5. At 5 the checkmark replaces the text if
    // the caller asked for it; otherwise the label reads 5/5.
    const bool checked = showCheckmarkIfCompleted && UnitsPulled() >= m_boxItemConfig->count;
    completedCheckmark.SetActive(checked);
    SetLabelText(checked ? "" : fmt::format("{}/{}", UnitsPulled(), m_boxItemConfig->count));
}

// The caller must have checked that m_rewardToDisplay isn't null. Items use their own description
// and resources a localized sentence; other types log a warning and give an empty text.
std::string GachaBoxItemIconAndLabel::DescribeReward() const
{
    const RewardConfig& reward = *m_rewardToDisplay;
    if (reward.type == RewardType::Item)
        return LocalizationManager::instance().GetItemDescription(RewardHelper::GetItemRewardName(reward));
    if (reward.type == RewardType::Resource)
        return Localize("gacha_box_item_rewards", {{"rewards", RewardHelper::LocalizeReward(reward)}});
    Log::Warning("Unsupported reward type for GachaBoxInfoGridItem.");
    return "";
}

int GachaBoxItemIconAndLabel::UnitsPulled() const
{
    // The completion prize isn't drawn from the box, so it has no pulls left to subtract: it
    // counts as fully pulled once the box is complete and as 0 before.
    if (m_isCompletionItem)
        return GachaBoxManager::IsGachaBoxCompleted(m_gachaBoxName) ? m_boxItemConfig->count : 0;
    return m_boxItemConfig->count - GachaBoxManager::GetPullsLeftForBoxItem(*m_boxItemConfig, m_gachaBoxName);
}
}
