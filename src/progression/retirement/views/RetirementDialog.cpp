#include "progression/retirement/views/RetirementDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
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

// To the hundredth while the new followers are fewer than those held, and to the tenth up to ten times as many; past
// that, in whole percents, rounded and shortened as amounts are.
std::string ShareOf(const BigInteger& part, const BigInteger& whole)
{
    if (part < whole)
        return StringUtil::FormatDecimal(BigIntegerUtil::CalculatePercent(part, whole, 2));
    if (part < whole * 10)
    {
        const int tenths = BigInteger::ToInt32((part * 1000 + whole / 2) / whole);
        return tenths % 10 == 0 ? std::to_string(tenths / 10) : fmt::format("{}.{}", tenths / 10, tenths % 10);
    }
    return BigIntegerUtil::Abbreviate((part * 100 + whole / 2) / whole);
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
    BIND_PARTS(binder, infoText, bonusText, retireButton, claimButton, claimPriceText, followerAnimWrapper,
               followerTemplate);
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
    const std::string bonus = m_bankedPrestige > 0 ? DescribeBonus() : Localize("RetirementDialog_NoFollowers");
    const std::string fall =
        DescribeIncomeFall(ResourceManager::instance().GetResource(ResourceType::PRESTIGE), m_bankedPrestige);
    bonusText.SetText(fall.empty() ? bonus : bonus + "\n" + fall);
    bonusText.SetColor(m_bankedPrestige > 0 ? defaultColor : noNewFollowersColor);
    // It still retires, but looks as little worth taking as it is.
    retireButton.Set("dimmed", RetirementManager::instance().RetiringPaysNothing());

    // An empty bank is not worth its price.
    const ShopItemConfig* claim = ClaimItem();
    claimButton.SetInteractable(claim && m_bankedPrestige > 0);
    claimPriceText.SetText(claim ? BigIntegerUtil::Abbreviate(claim->GetCurrentResourceCost()) : "");
    // Gold out of reach looks so; a tap still says what is missing.
    claimButton.Set("dimmed", claim && !ResourceManager::instance().HasResourceAmount(claim->resourceType,
                                                                                      claim->GetCurrentResourceCost()));
}

// The run's upgrades raise what every follower is worth, and stay behind: with few new followers the income falls.
std::string RetirementDialog::DescribeIncomeFall(const BigInteger& owned, const BigInteger& banked)
{
    const BigInteger now = RetirementManager::GetIncomeBonusHundredths(owned);
    const BigInteger after = RetirementManager::GetIncomeBonusHundredthsAfterRetiring(owned + banked);
    const std::string nowShown = RetirementManager::ShowIncomeBonus(now);
    const std::string afterShown = RetirementManager::ShowIncomeBonus(after);
    if (after >= now || afterShown == nowShown)
        return "";
    return Localize("RetireIncomeFalls", {{"now", nowShown}, {"after", afterShown}});
}

// The followers held are worth what the new ones are worth, so the sum that the card will show is named too.
std::string RetirementDialog::DescribeBonus() const
{
    std::vector<std::string> lines{
        Localize("RetirementDialog_NewFollowers", {{"count", BigIntegerUtil::Abbreviate(m_bankedPrestige)}}),
        DescribeFollowerBonus("RetirementDialog_FollowerBonus", m_bankedPrestige)};
    if (const BigInteger owned = ResourceManager::instance().GetResource(ResourceType::PRESTIGE); owned > 0)
    {
        lines.front() += " (+" + ShareOf(m_bankedPrestige, owned) + "%)";
        lines.push_back(DescribeFollowerBonus("RetirementDialog_AllFollowersBonus", owned + m_bankedPrestige));
    }
    const std::string points = std::to_string(EndorsementManager::instance().potentialPoints);
    lines.push_back(Localize("RetirementDialog_EndorsementPoints_influencer", {{"points", points}}));
    return Strings::Join(lines, "\n");
}

// A retirement takes back the run's upgrades, which raise what a follower is worth; keeping going keeps them.
std::string RetirementDialog::DescribeFollowerBonus(const std::string& key, const BigInteger& followers)
{
    const std::string retired =
        RetirementManager::ShowIncomeBonus(RetirementManager::GetIncomeBonusHundredthsAfterRetiring(followers));
    const std::string kept = RetirementManager::ShowIncomeBonus(RetirementManager::GetIncomeBonusHundredths(followers));
    Replacements values{{"bonus", retired}, {"prestige", BigIntegerUtil::Abbreviate(followers)}};
    if (kept == retired)
        return Localize(key, values);
    values.emplace_back("upgraded", kept);
    return Localize(key + "Upgraded", values);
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
