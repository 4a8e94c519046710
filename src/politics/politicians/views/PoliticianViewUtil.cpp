/*
 * Holds the texts, icons and purchase steps that the politician card and dialog share, so both
 * show the same figures and buy in the same way. ConfirmUpgrade only asks; the caller's accept
 * callback is expected to call BuyUpgrade, which tests the price again, raises the level, tells
 * the listeners and saves. A politician may have no resource price for its next level, and the
 * functions that read one allow for null.
 */
#include "politics/politicians/views/PoliticianViewUtil.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/costs/CostHelper.h"
#include "economy/stats/StatConstants.h"
#include "items/ItemsConfig.h"
#include "politics/politicians/PoliticianEvents.h"
#include "politics/politicians/PoliticianManager.h"
#include "session/SessionManager.h"
#include "session/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
// Multiplies the option's value by the level and drops the sign. At level 3 a "percent" of -5
// gives "15" plus the sign passed in, while at level 2 a "multiplier" of 1.5 gives "x3". The
// result is empty when no option has one of the four keys.
std::string PoliticianViewUtil::GetPoliticianEffectValueAtLevel(const ItemConfig& card, int level,
                                                                std::string_view percentSign)
{
    std::string text;
    for (const EffectConfig& effect : card.effects)
        for (const auto& option : effect.effectOptions)
        {
            const std::string_view key = option.key();
            // A lambda, so that a value is parsed as a number only under a key that is known to
            // hold one.
            const auto size = [&] { return std::abs(static_cast<float>(level) * FromJson<float>(option.value())); };
            // A "bonus" of AddPrestigeBonus is divided by 100 for display: 50 at level 3 is shown
            // as 1.5.
            if (key == "percent" || key == "bonus")
                text = fmt::format("{:.7g}{}",
                                   size() / (key == "bonus" && effect.effectType == "AddPrestigeBonus" ? 100 : 1),
                                   percentSign);
            else if (key == "amount" || key == "multiplier")
                text = fmt::format("{}{:.7g}", key == "multiplier" ? "x" : "", size());
        }
    return text;
}

std::string PoliticianViewUtil::DescribeCopies(const Politician& politician)
{
    return politician.IsMaxLevel() ? Localize("politician_max")
                                   : fmt::format("{}/{}", politician.GetAmount(), politician.GetCurrentAmountCost());
}

// Without a price the label and icon keep what they had, so callers that need another text must
// set it afterwards.
void PoliticianViewUtil::ShowUpgradePrice(const Politician& politician, const Label& amount, const Image& icon)
{
    if (const CostConfig* price = politician.GetResourcesToUpgrade())
    {
        amount.SetText(CostHelper::GetResourceAmount(*price).value_or(0).ToString());
        icon.SetSprite(CostHelper::GetCostIcon(*price));
    }
}

void PoliticianViewUtil::ShowAlignmentIcon(const Politician& politician, const Image& icon)
{
    SpriteManager& sprites = SpriteManager::instance();
    const Sprite sprite = sprites.GetPoliticianAlignmentIcon(politician.itemConfig.alignment);
    icon.SetSprite(sprite);
    // Hides the icon instead of showing the placeholder sprite.
    icon.SetActive(sprite != sprites.missingSprite);
}

// The question names what the level takes, since the card that shows it lies under the dialog.
std::string PoliticianViewUtil::DescribeUpgrade(const Politician& politician)
{
    // Null when the level takes only cards; the question then uses the wording without a price.
    const CostConfig* price = politician.GetResourcesToUpgrade();
    const int copies = politician.GetCurrentAmountCost();
    return Localize(price ? CONFIRMATIONDIALOG_TEXT : CONFIRMATIONDIALOG_CARDS_TEXT,
                    {{"name", politician.LocalizedName},
                     {"level", std::to_string(politician.GetLevel() + 1)},
                     {"cards", std::to_string(copies)},
                     {"price", price ? CostHelper::LocalizeCost(*price) : ""}});
}

// Cancelling and closing both count as declining, so onDecline is copied into two slots and must
// not be moved. The dialog is returned for callers that may have to close it themselves.
FancyConfirmDialog* PoliticianViewUtil::ConfirmUpgrade(const Politician& politician, Callback<> onAccept,
                                                       Callback<> onDecline)
{
    return DialogHelper::DisplayFancyConfirm({
        .messageText = DescribeUpgrade(politician),
        .acceptButtonText = Localize(CONFIRMATIONDIALOG_ACCEPT),
        .acceptButtonCallback = std::move(onAccept),
        .cancelButtonText = Localize(CONFIRMATIONDIALOG_CANCEL),
        .cancelButtonCallback = onDecline,
        .closeButtonCallback = onDecline,
        .forceClose = true,
    });
}

// The price is tested now, not when the question was opened. LevelUp comes before the event and
// the effects, so that both work from the new level, and the save comes last to include the level
// and the statistic. False means that nothing was changed.
bool PoliticianViewUtil::BuyUpgrade(Politician& politician)
{
    if (!politician.CheckIfCanBuyUpgrade())
    {
        ShowUnableToBuyThisUpgradeDialog(politician);
        return false;
    }
    politician.LevelUp();
    PoliticianEvents::PoliticianUpgrade(politician);
    PoliticianManager::instance().RefreshPoliticiansEffects();
    UserManager::instance().ModifySavedStat(StatConstants::STAT_POLITICIAN_UPGRADE, 1, GameMode::UserEvent);
    SessionManager::instance().SaveUserImmediately();
    return true;
}

void PoliticianViewUtil::ShowUnableToBuyThisUpgradeDialog(const Politician& politician)
{
    // The alert names the missing resource, so it is shown only where there is a resource price.
    if (const CostConfig* price = politician.GetResourcesToUpgrade())
        DialogHelper::DisplayFancyAlert(
            NarratorState::idle,
            Localize(CONFIRMATIONDIALOG_ERROR, {{"resourceType", LocalizationManager::instance().GetResourceName(
                                                                     CostHelper::GetResourceType(*price))}}));
}
}
