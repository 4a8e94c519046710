#include "progression/retirement/views/RetirementDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/endorsements/EndorsementManager.h"
#include "progression/retirement/RetirementManager.h"
#include "session/SessionManager.h"
#include "shop/catalogue/ShopManager.h"
#include "ui/UIUtil.h"

namespace landslide
{
namespace
{
const ShopItemConfig* ClaimItem()
{
    return ShopManager::instance().GetShopItemConfig("BankedPrestige");
}

// The item's reward has paid the bank out by now.
void FinishClaim(const ShopItemConfig& item, const BigInteger& bankShown)
{
    SessionManager::instance().WritePlayerEventWhenSaved(
        "player_claimed_followers",
        {{"gameMode", GameManager::instance().GetGameModeCommonProps()},
         {"shopItemConfig", WriteJson(item)},
         {"candidateLevel", std::to_string(CandidateManager::instance().GetCandidateLevel())},
         {"prestigeInBank", bankShown.ToString()}});
    RetirementManager::instance().SaveMaxRetirementLevel();
    RetirementManager::instance().OnRetireByClaim();
    SessionManager::instance().SaveUserImmediately();
}
}

void RetirementDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, infoText, bonusText, claimButton, claimPriceText, followerAnimWrapper, followerTemplate);
    BIND_VALUES(binder, defaultColor, noNewFollowersColor);
    BIND_HANDLERS(binder, &RetirementDialog::OnResetClick, &RetirementDialog::OnClaimClick);
}

void RetirementDialog::Start()
{
    BaseDialog::Start();
    Populate();
}

void RetirementDialog::Update()
{
    if (Time::Elapsed(m_animTimer, ANIM_INTERVAL))
        m_followerAnim.SetTrigger("Fidget");
}

void RetirementDialog::Populate()
{
    infoText.SetText(Localize("RetirementDialog_Info"));
    m_followerAnim = UIUtil::AddChild(followerAnimWrapper, followerTemplate).As<Animator>();
    m_bankedPrestige = RetirementManager::instance().prestigeInBank;
    bonusText.SetText(m_bankedPrestige > 0 ? DescribeBonus() : Localize("RetirementDialog_NoFollowers"));
    bonusText.SetColor(m_bankedPrestige > 0 ? defaultColor : noNewFollowersColor);

    // An empty bank is not worth its price.
    const ShopItemConfig* claim = ClaimItem();
    claimButton.SetInteractable(claim && m_bankedPrestige > 0);
    claimPriceText.SetText(claim ? BigIntegerUtil::Abbreviate(claim->GetCurrentResourceCost()) : "");
    // Gold out of reach looks so; a tap still says what is missing.
    claimButton.Set("dimmed", claim && !ResourceManager::instance().HasResourceAmount(claim->resourceType,
                                                                                      claim->GetCurrentResourceCost()));
}

std::string RetirementDialog::DescribeBonus() const
{
    using Amounts = BigIntegerUtil;
    std::string followers =
        Localize("RetirementDialog_NewFollowers", {{"count", Amounts::Abbreviate(m_bankedPrestige)}});
    if (const BigInteger owned = ResourceManager::instance().GetResource(ResourceType::PRESTIGE); owned > 0)
        followers += fmt::format(" (+{:.7g}%)", Amounts::CalculatePercent(m_bankedPrestige, owned, 2));
    const std::string points = std::to_string(EndorsementManager::instance().potentialPoints);
    return Strings::Join({followers, DescribeFollowerBonus(),
                          Localize("RetirementDialog_EndorsementPoints_influencer", {{"points", points}})},
                         "\n");
}

// A retirement takes back the run's upgrades, which raise what a follower is worth; keeping going keeps them.
std::string RetirementDialog::DescribeFollowerBonus() const
{
    const BigInteger retired = RetirementManager::GetIncomeBonusPercentAfterRetiring(m_bankedPrestige);
    const BigInteger kept = RetirementManager::GetIncomeBonusPercent(m_bankedPrestige);
    const std::string bonus = BigIntegerUtil::Abbreviate(retired);
    if (kept == retired)
        return Localize("RetirementDialog_FollowerBonus", {{"bonus", bonus}});
    return Localize("RetirementDialog_FollowerBonusUpgraded",
                    {{"bonus", bonus}, {"upgraded", BigIntegerUtil::Abbreviate(kept)}});
}

void RetirementDialog::OnResetClick()
{
    OnCloseButtonClick();
    RetirementManager::instance().Retire();
    AudioManager::instance().Play("elected");
}

void RetirementDialog::OnClaimClick()
{
    // The purchase outlasts the dialog.
    const auto finish = [bank = m_bankedPrestige](const ShopItemConfig& item, bool) { FinishClaim(item, bank); };
    OnCloseButtonClick();
    if (const ShopItemConfig* claim = ClaimItem())
        ShopManager::instance().PurchaseShopItem(*claim, "PrestigeDialog", {&RetirementManager::instance(), finish});
}
}
