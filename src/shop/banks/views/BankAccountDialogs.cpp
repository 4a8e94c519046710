/*
 * Shows an account's balance with the purchase that pays it out, and the stricter variant for the
 * weekly account. Populate stores the account and calls Fill, which notes the balance and text on
 * display; Update then calls Refresh, which fills again only if one of them has changed. A
 * purchase goes from OnPurchaseClick through a confirmation to StartPurchase, and both ask the
 * virtual MayPurchase. The offshore dialog overrides these steps to run due resets, demand a
 * minimum and draw its own banner.
 */
#include "shop/banks/views/BankAccountDialogs.h"

#include "bignum/BigIntegerUtil.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "shop/banks/BankManager.h"
#include "shop/purchases/IAPManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/widgets/ProgressBarBehaviour.h"

namespace landslide
{
void BankAccountDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, banner, progressBar, purchaseButton, purchaseCostIcon, purchaseCostLabel, infoLabel);
    BIND_HANDLERS(binder, &BankAccountDialog::OnPurchaseClick);
}

// The account has to be set before Fill, which reads it throughout. Until then Update and
// OnPurchaseClick do nothing. The dialog keeps only a pointer, so the config must outlive it.
void BankAccountDialog::Populate(const BankAccountConfig& accountConfig)
{
    m_accountConfig = &accountConfig;
    SetTitleText(LocalizationManager::instance().GetBankAccountName(accountConfig.name));
    Fill();
    TutorialManager::instance().TryTriggerTutorial(TutorialName::BANK_ACCOUNT);
}

void BankAccountDialog::Fill()
{
    // Remembered for Refresh to compare with; without this each refresh would fill the window
    // again.
    m_shownBalance = Balance();
    m_shownInfo = InfoText();
    banner.SetSprite(SpriteManager::instance().GetBankAccountBanner(m_accountConfig->name));
    PopulatePurchasePanel();
    infoLabel.SetText(m_shownInfo);
}

// Deposits and the weekly reset come while the window is open too.
void BankAccountDialog::Update()
{
    if (m_accountConfig && Time::Elapsed(m_refreshTimer, 1))
        Refresh();
}

void BankAccountDialog::Refresh()
{
    // The text is compared as well because it can change while the balance doesn't, as when an
    // empty account moves on to its next reset time.
    if (Balance() != m_shownBalance || InfoText() != m_shownInfo)
        Fill();
}

std::string BankAccountDialog::InfoText() const
{
    return Localize("BankAccountInfo_" + m_accountConfig->name, Words());
}

void BankAccountDialog::PopulatePurchasePanel()
{
    purchaseButton.SetInteractable(IAPManager::instance().IsBundleActive(m_accountConfig->GetIAPBundleConfig()));
    purchaseCostIcon.SetSprite(IAPManager::instance().GetPriceIcon(m_accountConfig->GetIAPBundleConfig()));
    purchaseCostLabel.SetText(PriceText());
    // The bar is optional, so what doesn't depend on it is set above this point.
    if (!progressBar)
        return;
    // Big balances are saturated to fit an int, for the label and the bar alike.
    const int current = Saturate(BigIntegerUtil::SlowConvertToDouble(Balance()));
    // An account without a limit gets a scale of 100, which keeps the bar's maximum above zero.
    const int limit =
        m_accountConfig->limit > 0 ? Saturate(BigIntegerUtil::SlowConvertToDouble(m_accountConfig->limit)) : 100;
    const std::string text = Localize(
        "BankAccountProgress_" + m_accountConfig->name,
        {{"current", StringUtil::AddCommasAtThousands(current)}, {"max", StringUtil::AddCommasAtThousands(limit)}});
    // The finished text is captured by value, since the formatter outlives this method.
    progressBar->textFormatter = [text](const ProgressBarBehaviour&) { return text; };
    progressBar->SetMaxValue(static_cast<float>(limit));
    progressBar->SetCurrentValue(static_cast<float>(current));
}

// The texts name the moment of the weekly reset on the player's clock, since that is when the balance goes.
Replacements BankAccountDialog::Words() const
{
    return {{"electionsGold", DepositText(BankDepositType::FirstTimeProgressLevel)},
            {"adGold", DepositText(BankDepositType::AdViewSuccess)},
            {"amount", BigIntegerUtil::Abbreviate(Balance())},
            {"reset", BankManager::instance().LocalizeNextOffshoreReset()},
            {"minimum", std::to_string(std::max(m_accountConfig->minAmountGoldToPurchase, 1))}};
}

// Read from the manager each time, so that deposits and resets show up without a notification.
BigInteger BankAccountDialog::Balance() const
{
    return BankManager::instance().GetBankAccountAmount(*m_accountConfig);
}

std::string BankAccountDialog::DepositText(BankDepositType type) const
{
    const BankDepositConfig* deposit = m_accountConfig->GetBankDepositConfig(type);
    return deposit ? deposit->amount.ToString() : "0";
}

std::string BankAccountDialog::PriceText() const
{
    return IAPManager::instance().GetFormattedProductPrice(m_accountConfig->GetIAPBundleConfig());
}

// MayPurchase comes last because the offshore version may open an alert, which makes no sense for
// an account without a bundle.
void BankAccountDialog::OnPurchaseClick()
{
    if (!m_accountConfig || !m_accountConfig->GetIAPBundleConfig() || !MayPurchase())
        return;
    DialogHelper::DisplayFancyConfirm(
        {.messageText = Localize("BankAccountWithdrawal_" + m_accountConfig->name, Words()),
         .acceptButtonIconSprite = IAPManager::instance().GetPriceIcon(m_accountConfig->GetIAPBundleConfig()),
         .acceptButtonText = PriceText(),
         .acceptButtonCallback = {this, &BankAccountDialog::StartPurchase},
         .cancelButtonText = Localize("Cancel"),
         .forceClose = true});
}

// The week may have ended while the question was open.
void BankAccountDialog::StartPurchase()
{
    if (MayPurchase())
        IAPManager::instance().Purchase(m_accountConfig->iapBundleName, "",
                                        {this, &BankAccountDialog::OnPurchaseComplete});
}

void OffshoreAccountDialog::Bind(Binder& binder)
{
    BankAccountDialog::Bind(binder);
    BIND_PARTS(binder, electionGold, adGold, dailyChallengeGold);
}

// Turns the fill into a step from 0 to 4, rounding up to the next quarter: 1 to 25 percent gives
// 1, 26 gives (26 + 24) / 25 = 2, and 100 gives 4. A percentage outside 1 to 100, or no limit,
// gives 0. The division drops fractions, so 1 of 200 counts as 0 percent.
SpriteManager::OFFSHORE_PERCENT OffshoreAccountDialog::FillStep(const BigInteger& balance, const BigInteger& limit)
{
    const BigInteger percent = limit > 0 ? balance * 100 / limit : 0;
    const int quarters = percent <= 0 || percent > 100 ? 0 : (BigInteger::ToInt32(percent) + 24) / 25;
    return static_cast<SpriteManager::OFFSHORE_PERCENT>(quarters);
}

void OffshoreAccountDialog::Populate(const BankAccountConfig& accountConfig)
{
    BankManager& bank = BankManager::instance();
    // Comes before the base class fills the window, so that last week's balance is never the first
    // thing shown.
    bank.TryReset();
    BankAccountDialog::Populate(accountConfig);
    // Marked only when the dot is really due. Marking it on an account that isn't full would
    // suppress the dot when the account fills up later.
    if (bank.ShouldShowOffshoreAccountRedDot(accountConfig.name))
        BankManager::SetRedDotSeen(accountConfig.name, true);
}

// The base version has to run first, as it sets the plain banner and the button's state, which are
// then overridden here.
void OffshoreAccountDialog::Fill()
{
    BankAccountDialog::Fill();
    banner.SetSprite(SpriteManager::instance().GetBankAccountBannerByPercent(
        m_accountConfig->name, FillStep(Balance(), m_accountConfig->limit)));
    // Only ever switches the button off, so a bundle that the base class found inactive stays
    // unavailable.
    if (Balance().IsZero())
        purchaseButton.SetInteractable(false);
    // Below the minimum the button looks out of reach; a tap still says what is missing.
    purchaseButton.Set("dimmed", Balance() < Minimum());
    electionGold.SetText(DepositText(BankDepositType::FirstTimeProgressLevel));
    // Follows the user's ascension, so the label names the amount that the next ad will actually
    // deposit.
    adGold.SetText(DepositText(BankManager::GetAdDepositType()));
    dailyChallengeGold.SetText(DepositText(BankDepositType::DailyChallengeSuccess));
}

// The week may end while the window is open, and empties the account before the player's eyes.
void OffshoreAccountDialog::Refresh()
{
    // Done before the comparison because building the info text can run a reset too, after the
    // balance in it has already been read.
    BankManager::instance().TryReset();
    BankAccountDialog::Refresh();
}

int OffshoreAccountDialog::Minimum() const
{
    return std::max(m_accountConfig->minAmountGoldToPurchase, 1);
}

// More than a question: it runs a due reset and tells the player when the balance is too low. It
// is asked again after the confirmation, so a balance emptied in the meantime stops the purchase
// with that alert.
bool OffshoreAccountDialog::MayPurchase()
{
    BankManager::instance().TryReset();
    if (Balance() >= Minimum())
        return true;
    DialogHelper::DisplayFancyAlert(
        NarratorState::idle, Localize("Alert_Offshore_Not_Enough_Premium", {{"premium", std::to_string(Minimum())}}));
    return false;
}

void OffshoreAccountDialog::OnPurchaseAttemptComplete(const IAPPurchase& attempt)
{
    // A failed attempt leaves the window open for another try, whereas the base dialog closes
    // either way.
    if (attempt.success)
        Close();
}
}
