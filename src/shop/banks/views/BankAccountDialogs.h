#pragma once

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "shop/banks/BanksConfig.h"
#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
class ProgressBarBehaviour;
struct IAPPurchase;

// An account's balance, and the purchase that pays it out.
class BankAccountDialog : public BaseDialog
{
public:
    virtual void Populate(const BankAccountConfig& accountConfig);
    virtual void OnPurchaseClick();
    virtual void OnPurchaseComplete(const IAPPurchase&) { Close(); }

protected:
    void Bind(Binder& binder) override;
    // What follows the balance, filled again whenever the balance or the week moves on while the window is open.
    virtual void Fill();
    virtual void Refresh();
    virtual bool MayPurchase() { return true; }
    // What the account's texts fill in.
    Replacements Words() const;
    BigInteger Balance() const;
    std::string DepositText(BankDepositType type) const;

    Image banner;
    Button purchaseButton;
    const BankAccountConfig* m_accountConfig = nullptr;

private:
    void Update() override;
    void PopulatePurchasePanel();
    std::string InfoText() const;
    void StartPurchase();
    std::string PriceText() const;

    Ref<ProgressBarBehaviour> progressBar;
    Image purchaseCostIcon;
    Label purchaseCostLabel;
    Label infoLabel;
    float m_refreshTimer = 0;
    BigInteger m_shownBalance;
    std::string m_shownInfo;
};

// The weekly account: it has a minimum, and closes for the week once it is bought.
class OffshoreAccountDialog : public BankAccountDialog
{
public:
    static SpriteManager::OFFSHORE_PERCENT FillStep(const BigInteger& balance, const BigInteger& limit);

    void Populate(const BankAccountConfig& accountConfig) override;
    void OnPurchaseComplete(const IAPPurchase& purchase) override { OnPurchaseAttemptComplete(purchase); }
    void OnPurchaseAttemptComplete(const IAPPurchase& attempt);

private:
    void Bind(Binder& binder) override;
    void Fill() override;
    void Refresh() override;
    bool MayPurchase() override;
    int Minimum() const;

    Label electionGold;
    Label adGold;
    Label dailyChallengeGold;
};
}
