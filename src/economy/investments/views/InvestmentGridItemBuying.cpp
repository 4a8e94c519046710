/*
 * Turns a tap on a floor's buy control into purchases and the show that follows them. MakeOffer is
 * the common ground: RefreshOffer draws its result on the button, the label and the poster, while
 * OnBuyInvestmentClick makes a new one at the tap, so that a purchase rests on current figures and
 * not on what was last drawn. OnBuyInvestment compares the rank before and after to choose what to
 * play, and BuyRestInParts spreads the rest of a large purchase over later frames. Both spend
 * through Buy, which tells whether the manager accepted.
 */
#include "economy/investments/views/InvestmentGridItem.h"

#include "bignum/BigIntegerUtil.h"
#include "core/audio/AudioManager.h"
#include "core/lifecycle/GameConfig.h"
#include "core/localization/LocalizationManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/InvestmentCharactersManager.h"
#include "economy/investments/views/PosterBuy.h"
#include "economy/resources/ResourceManager.h"
#include "engine/animation/Tween.h"
#include "tutorials/TutorialManager.h"
#include "ui/effects/PFXManager.h"

namespace landslide
{
namespace
{
constexpr std::string_view GROUND_FLOOR = "investment_default_1";
constexpr int LAST_PART = 700;

int NextPart(int quantity, int largestPart)
{
    // LAST_PART is held back from the parts before it. With a largest part of 1000, a quantity of
    // 2500 goes as 1000, 800 and 700. A largest part below 700 still wins: 1000 in parts of 300
    // goes as 300, 300, 300 and 100.
    return std::min(largestPart, quantity > std::max(largestPart, LAST_PART) ? quantity - LAST_PART : quantity);
}
}

int InvestmentGridItem::GetPurchaseQuantity(int owned) const
{
    const InvestmentManager& investments = InvestmentManager::instance();
    // Until a floor is owned this mode buys just one, whatever the next rank needs.
    if (m_purchaseQuantity == ResourceManager::BUY_UNTIL_RANK_UP)
        return owned < 1 ? 1 : std::max(1, investments.GetNecessaryPurchasableInvestmentAmountToRankUp(name()));
    // When nothing is within reach the offer is still for one, so the label has a price to show.
    if (m_purchaseQuantity == ResourceManager::BUY_MAX)
        return std::max(1, investments.GetMaxPurchasableInvestmentAmount(name()));
    // The last step is cut to the room left: 100 at a time with 950 owned of 1000 gives 50, and at
    // the maximum it gives 0.
    return std::min(m_purchaseQuantity, investments.maxInvestmentAmount - owned);
}

InvestmentGridItem::Offer InvestmentGridItem::MakeOffer(int owned) const
{
    const InvestmentManager& investments = InvestmentManager::instance();
    Offer offer{.quantity = GetPurchaseQuantity(owned), .price = {}, .locked = isPurchaseLocked};
    offer.price = investments.GetInvestmentPurchaseCost(name(), offer.quantity);
    offer.affordable = ResourceManager::instance().HasResourceAmount(ResourceType::POINTS, offer.price);
    // The quantity alone does not stop a purchase: the rank mode offers at least one even when no
    // rank is left, so disableRankUp has to block it here.
    offer.canPurchase =
        !isPurchaseLocked && !disableRankUp && owned < investments.maxInvestmentAmount && offer.affordable;
    return offer;
}

void InvestmentGridItem::RefreshOffer(int owned)
{
    Offer offer = MakeOffer(owned);
    if (m_costLabelTimer >= COST_LABEL_INTERVAL)
        RefreshCostLabel(offer, owned);
    if (BuyPoster && !automated)
        BuyPoster->view().SetActive(owned == 0);
    // Nothing has been shown at first, and an empty optional equals no offer, so the first pass
    // always gets through to the button.
    if (offer == m_shownOffer)
        return;
    buyButton.SetInteractable(offer.canPurchase);
    if (BuyPoster && owned == 0)
    {
        BuyPoster->UpdatePrice(BigIntegerUtil::Abbreviate(offer.price), offer.affordable);
        BuyPoster->CanClickToBuy(offer.locked);
    }
    m_shownOffer = std::move(offer);
}

void InvestmentGridItem::RefreshCostLabel(const Offer& offer, int owned)
{
    const InvestmentManager& investments = InvestmentManager::instance();
    const bool hasRoom = owned < investments.maxInvestmentAmount;
    m_costLabelTimer = 0;
    // This asks the manager again because the offer's quantity has been raised to at least one and
    // can no longer tell that no rank is left.
    disableRankUp = m_purchaseQuantity == ResourceManager::BUY_UNTIL_RANK_UP && hasRoom &&
                    investments.GetNecessaryPurchasableInvestmentAmountToRankUp(name()) < 1;
    // A floor that a guided step holds back keeps its price, dimmed with the button.
    const char* key = disableRankUp ? "InvestmentRankMaxedOut" : hasRoom ? "investment_cost" : "investment_max";
    investmentCostLabel.SetText(
        Localize(key, {{"cost", BigIntegerUtil::Abbreviate(offer.price)}, {"amount", std::to_string(offer.quantity)}}));
}

void InvestmentGridItem::OnBuyInvestmentClick()
{
    const GameConfig* game = GameManager::GetConfig();
    const Offer offer = MakeOffer(Owned());
    // The poster takes taps at any price; a purchase in parts must not start on one that is out of reach.
    if (!game || !offer.canPurchase)
        return;
    const int largestPart = game->onBuyInvestmentCrashPreventionAmount;
    // A largest part of zero or less must not get through: NextPart would then never bring the
    // quantity down, and BuyRestInParts would not end.
    const bool inParts = game->onBuyInvestmentCrashPreventionActive && largestPart > 0 && offer.quantity > largestPart;
    // The first part is bought within the tap itself, so the player gets an answer at once. For
    // 2500 in parts of 1000, the task is left with 1500.
    OnBuyInvestment(inParts ? largestPart : offer.quantity);
    if (inParts)
        StartTask(BuyRestInParts(offer.quantity - largestPart, largestPart));
}

void InvestmentGridItem::OnBuyRefused() const
{
    // Only a held button is explained; a tap refused for its price passes in silence.
    if (isPurchaseLocked)
        TutorialManager::ExplainHeldButton(buyButton);
}

void InvestmentGridItem::OnBuyInvestment(int quantity)
{
    // Both figures have to be read before Buy, which changes them.
    const bool first = Owned() < 1;
    const int rankBefore = InvestmentManager::instance().GetCurrentRank(*investmentConfig);
    if (!Buy(quantity))
        return;
    // A first purchase skips this call. Away from the ground floor, AnimateFloorOverlay makes it
    // once the blinders are up.
    if (!first && m_charactersManager)
        m_charactersManager->IncreasedLevelOfFloor();
    const int rankAfter = InvestmentManager::instance().GetCurrentRank(*investmentConfig);
    if (rankAfter > rankBefore)
        CelebrateRanks(rankBefore, rankAfter, first);
    // The blinders bring their own sound, so the plain purchase sound is left to the ground floor
    // and to purchases that gain no rank.
    if ((first || rankAfter > rankBefore) && name() != GROUND_FLOOR)
        return AnimateBlinders();
    AudioManager::instance().Play("buy_lobbyist");
}

Task InvestmentGridItem::BuyRestInParts(int quantity, int largestPart)
{
    while (quantity > 0)
    {
        // Waiting comes first because the tap has already bought a part in this frame.
        co_await EndOfFrame();
        const int part = NextPart(quantity, largestPart);
        // The part is counted off whether or not Buy succeeds, so a refusal cannot keep the loop
        // running.
        quantity -= part;
        Buy(part);
    }
}

bool InvestmentGridItem::Buy(int quantity)
{
    if (!InvestmentManager::instance().PurchaseInvestment(name(), quantity))
        return false;
    RefreshAfterPurchaseInvestment();
    PulseInvestmentAmount();
    return true;
}

void InvestmentGridItem::CelebrateRanks(int rankBefore, int rankAfter, bool isFirstPurchase)
{
    // One purchase can pass several ranks, and each adds its own furniture: going from 2 to 4
    // furnishes ranks 3 and 4. The second bound keeps the position inside the configured list.
    for (int position = rankBefore + 1; position <= rankAfter && position < std::ssize(investmentConfig->ranks);
         ++position)
        Furnish(investmentConfig->ranks[position], true);
    if (!isFirstPurchase)
        PlayRankUpAnimation();
}

void InvestmentGridItem::PlayRankUpAnimation()
{
    if (m_charactersManager)
        m_charactersManager->RankUp();
    rankupAnimation.Play("RankUpShow");
    AudioManager::instance().Play("purchase_upgrade");
}

void InvestmentGridItem::AnimateBlinders()
{
    constexpr Vector2 RAISED{0, 400};
    // The overlay goes only when the tween completes, so it stays in place while the blinders
    // rise.
    Tween::Offset(BlinderTransform, RAISED, 1,
                  {.ease = Ease::InQuad, .onComplete = {this, &InvestmentGridItem::AnimateFloorOverlay}});
    AudioManager::instance().Play("open_curtain");
}

void InvestmentGridItem::AnimateFloorOverlay()
{
    FloorOverlay.SetActive(false);
    PFXManager::instance().Play("confetti_pfx", pfxHolder);
    if (m_charactersManager)
        m_charactersManager->IncreasedLevelOfFloor();
}

void InvestmentGridItem::PulseInvestmentAmount() const
{
    // Quick purchases overlap. Without the cancel and the reset, a new pulse would start from a
    // label still enlarged by the one before.
    Tween::Cancel(investmentAmountLabel);
    investmentAmountLabel.SetScale(1);
    Tween::Scale(investmentAmountLabel, {1.2f, 1.2f}, 0.1f, {.pingPong = true});
}
}
