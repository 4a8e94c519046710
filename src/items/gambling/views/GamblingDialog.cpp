/*
 * Shows an event's gambles as rows with their odds, plays one gamble for each click and flies the
 * winnings up from the row. The dialog and its rows both name GamblingManager as their recipe
 * book, so the inherited recipe views work on gambles instead of ordinary crafting. The feature
 * button guards the way in: it shows itself, and opens the dialog, only during an event whose
 * gambling is enabled.
 */
#include "items/gambling/views/GamblingDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "items/gambling/GamblingManager.h"
#include "liveops/events/ModeConfig.h"
#include "rules/rewards/RewardHelper.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/widgets/UIFlyUp.h"

namespace landslide
{
namespace
{
constexpr float FLY_UP_DELAY = 0.2f;

// Back in the main game the manager holds the crafting recipes, which are no gambles.
bool IsGamblingOffered()
{
    return GameManager::InEvent() && GamblingManager::instance().IsEnabled();
}

std::string DescribeOdds(const GamblingRewardConfig& outcome)
{
    // The probability is a fraction, so 0.025 is shown as 2.5. Seven significant digits keep very
    // rare prizes readable and drop trailing zeros.
    return Localize("gamble_odds", {{"percent", fmt::format("{:.7g}", outcome.probability * 100)},
                                    {"amount", outcome.resourceAmount.ToString()}});
}
}

void GamblingDialog::Bind(Binder& binder)
{
    RecipeDialog::Bind(binder);
    BIND_PARTS(binder, infoCharacter);
}

RecipeBook& GamblingDialog::Book() const
{
    return GamblingManager::instance();
}

void GamblingDialog::Populate()
{
    if (const UserEventTemplateConfig* world = ActiveEventTemplate())
        infoCharacter.SetSprite(SpriteManager::instance().GetEventCharacter(world->name));
    // With no sprite to show, the image is hidden rather than left blank.
    infoCharacter.SetActive(bool(infoCharacter.sprite()));
    PopulateInfoPanel();
    // The old rows go first, so that populating again does not list each gamble twice.
    UIUtil::DestroyChildren(craftingGridItemLayout);
    AddRecipeRows();
}

void GamblingGridItem::Bind(Binder& binder)
{
    RecipeGridItem::Bind(binder);
    BIND_PARTS(binder, textFlyUpHolder, Icon, Probability1, Probability2, Probability3);
}

RecipeBook& GamblingGridItem::Book() const
{
    return GamblingManager::instance();
}

void GamblingGridItem::PopulateInfoPanel()
{
    object().SetName(m_recipeConfig->name);
    titleLabel.SetText(Localize(m_recipeConfig->name));
    Icon.SetSprite(SpriteManager::instance().GetSpriteByKey(m_recipeConfig->name));
    if (m_recipeConfig->rewards.empty())
        return;
    const auto outcomes = RewardHelper::GamblingOptions(m_recipeConfig->rewards.front());
    const std::array labels{Probability1, Probability2, Probability3};
    // A gamble with fewer than three outcomes blanks the labels left over: two outcomes fill the
    // first two and empty the third.
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i].SetText(i < outcomes.size() ? DescribeOdds(outcomes[i]) : "");
}

void GamblingGridItem::OnCraftClick()
{
    if (m_offer.state != CraftingRecipeState::Craftable)
        return;
    // The row listens only while its own gamble is being made. Subscribed for longer, it would
    // also fly up resource gains that come from elsewhere.
    auto& changes = ResourceManager::instance().eventResourceModifiedCallbacks;
    changes.Add(this, &GamblingGridItem::OnEventResourceModified);
    Book().CraftRecipe(m_recipeConfig, 1);
    changes.RemoveAll(this);
}

// The price passes through here too.
void GamblingGridItem::OnEventResourceModified(const BigInteger& amount)
{
    // Only gains fly up; a zero or negative change shows nothing.
    if (amount > 0)
        UIFlyUp::CreateAndAttachBonus("+" + BigIntegerUtil::Abbreviate(amount), textFlyUpHolder, {}, FLY_UP_DELAY, {},
                                      RewardHelper::GetRewardIcon(m_recipeConfig->rewards.front()));
}

void GamblingButton::Refresh()
{
    view().SetActive(IsGamblingOffered());
}

void GamblingButton::OnClick()
{
    // Asked again at the click, because the offer may have ended since the button was last
    // refreshed.
    if (IsGamblingOffered())
        DialogManager::Open<GamblingDialog>();
}
}
