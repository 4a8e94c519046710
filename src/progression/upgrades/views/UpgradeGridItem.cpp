/*
 * Draws an upgrade as a row with a price button and carries out its purchase. Populate picks the
 * one price to show and fills the row through steps that the influencer row replaces with its own
 * icon, texts and price label. A click leads to Purchase, either directly or through a
 * confirmation, and the row removes itself once UpgradeManager accepts.
 */
#include "progression/upgrades/views/UpgradeGridItem.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/config/DictParserUtil.h"
#include "economy/effects/BaseEffect.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "progression/upgrades/UpgradeManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
void UpgradeGridItem::Bind(Binder& binder)
{
    PurchasableGridItem::Bind(binder);
    BIND_PARTS(binder, subIcon, titleLabel, descriptionLabel, lineLabel, buyCostIcon, buyCostLabel, buyButton,
               secretUpgradeContainer, permanentUpgradeContainer);
    BIND_HANDLERS(binder, &UpgradeGridItem::OnClick);
}

void UpgradeGridItem::Populate(const UpgradeItemConfig& upgrade)
{
    // The row keeps a pointer, not a copy, so the record has to outlive it.
    upgradeConfig = &upgrade;
    object().SetName(upgrade.name);
    // Must precede RefreshCost, which prints the type and amount chosen here.
    ChoosePrice();
    const Sprite mark = SpriteManager::instance().GetUpgradeSubIcon(upgrade.name);
    subIcon.SetSprite(mark);
    // Upgrades without a mark of their own hide the small icon.
    subIcon.SetActive(bool(mark));
    PopulateIcon();
    titleLabel.SetText(GetTitleText());
    descriptionLabel.SetText(GetDescriptionText());
    lineLabel.SetText(Localize("upgrade_line_" + upgrade.name));
    secretUpgradeContainer.SetActive(upgrade.secret);
    permanentUpgradeContainer.SetActive(upgrade.permanent);
    RefreshCost();
    RefreshState();
}

void UpgradeGridItem::ChoosePrice()
{
    const StringMap<BigInteger>& cost = upgradeConfig->adjustedCost();
    // Takes the first entry above zero: with one resource at 0 and the next at 5, the row shows
    // the second and 5. If none is above zero, the price becomes 0 points.
    const auto price = std::ranges::find_if(cost, [](const auto& entry) { return entry.second > 0; });
    costType = price == cost.end() ? ResourceType::POINTS : price->first;
    costAmount = price == cost.end() ? 0 : price->second;
    // Points are marked by the "$" in the label, so they need no icon.
    buyCostIcon.SetActive(costType != ResourceType::POINTS);
    if (costType != ResourceType::POINTS)
        buyCostIcon.SetSprite(SpriteManager::instance().GetResourceIcon(costType));
}

void UpgradeGridItem::PopulateIcon()
{
    SetIconSprite(SpriteManager::instance().GetUpgradeIcon(upgradeConfig->name));
}

std::string UpgradeGridItem::GetTitleText() const
{
    return Strings::ToUpper(Localize("upgrade_title_" + upgradeConfig->name));
}

std::string UpgradeGridItem::GetDescriptionText() const
{
    // This effect is created only to supply its text and is not applied. If none can be created,
    // the description stays empty.
    const EffectPtr effect = BaseEffect::CreateEffect(upgradeConfig->effectType, upgradeConfig->effectOptions);
    return effect ? effect->GetLocalizedDescription() : "";
}

void UpgradeGridItem::RefreshCost()
{
    buyCostLabel.SetText((costType == ResourceType::POINTS ? "$" : "") + BigIntegerUtil::Abbreviate(costAmount));
}

void UpgradeGridItem::RefreshState()
{
    // Tests the whole adjusted cost, not just the price on the button.
    const bool affordable = UpgradeManager::instance().CanAfford(*upgradeConfig);
    // The button is touched only when the answer differs from the last one, so frequent refreshes
    // cost little.
    if (std::exchange(m_affordable, affordable) != affordable)
        buyButton.SetInteractable(affordable);
}

// Only cash is spent without a question.
void UpgradeGridItem::OnClick()
{
    costType == ResourceType::POINTS ? Purchase() : AskToConfirm();
}

// Accepting runs Purchase, which validates afresh, so a balance that has dropped while the
// question was open is still caught.
void UpgradeGridItem::AskToConfirm()
{
    LocalizationManager& texts = LocalizationManager::instance();
    const std::string price = BigIntegerUtil::Abbreviate(costAmount);
    const Replacements values{{"upgradeName", Localize("upgrade_title_" + upgradeConfig->name)},
                              {"resourceType", texts.GetResourceName(costType)},
                              {"resourceCost", price}};
    DialogHelper::DisplayFancyConfirm({
        .messageText = texts.GetPrefixedText(upgradeConfig->permanent ? "PurchasePermanentUpgrade" : "PurchaseUpgrade",
                                             LocalizationPrefix::CONFIRM_MESSAGE, values),
        .acceptButtonIconSprite = SpriteManager::instance().GetResourceIcon(costType),
        .acceptButtonText = price,
        .acceptButtonCallback = {this, &UpgradeGridItem::Purchase},
    });
}

void UpgradeGridItem::Purchase()
{
    // A refused purchase leaves the row in place. Destroying the view comes last, as nothing here
    // may use the row afterwards.
    if (UpgradeManager::instance().PurchaseUpgrade(upgradeConfig->name))
        view().Destroy();
}

void InfluencerUpgradeGridItem::Bind(Binder& binder)
{
    UpgradeGridItem::Bind(binder);
    BIND_PARTS(binder, influencerIcon);
}

void InfluencerUpgradeGridItem::Populate(const UpgradeItemConfig& upgrade)
{
    const auto namesFloor = [](const Dictionary& prereq) { return prereq.contains(DictParserKey::INVESTMENT); };
    // The investment is read from the first prerequisite that names one; if there is none,
    // investmentName stays as it was.
    if (const auto prereq = std::ranges::find_if(upgrade.prereqs, namesFloor); prereq != upgrade.prereqs.end())
        investmentName = DictParserUtil::ParseInvestment(*prereq);
    // Comes after the lookup because the base fills in the icon and the description, and both need
    // investmentName.
    UpgradeGridItem::Populate(upgrade);
}

// Shows two pictures: the investment as the main icon, and the influencer's own, found under the
// upgrade name with "_star" added.
void InfluencerUpgradeGridItem::PopulateIcon()
{
    SetIconSprite(SpriteManager::instance().GetInvestmentIcon(investmentName));
    influencerIcon.SetSprite(SpriteManager::instance().GetItemIcon(upgradeConfig->name + "_star"));
}

std::string InfluencerUpgradeGridItem::GetTitleText() const
{
    return Strings::ToUpper(Localize("endorsement_name_" + upgradeConfig->name));
}

// Names the investment and creates no effect, so an influencer without an effect type still gets a
// description.
std::string InfluencerUpgradeGridItem::GetDescriptionText() const
{
    return Localize("InfluencerUpgradeItemDesc",
                    {{"investmentName", InvestmentManager::GetLocalizedName(investmentName)}});
}

void InfluencerUpgradeGridItem::RefreshCost()
{
    // A zero amount, which ChoosePrice also sets when there is no cost, reads as free instead of
    // "$" and a zero.
    costAmount.IsZero() ? buyCostLabel.SetText(Localize("Free")) : UpgradeGridItem::RefreshCost();
}
}
