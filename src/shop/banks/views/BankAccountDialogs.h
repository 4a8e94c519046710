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
    virtual bool MayPurchase() { return true; }
    // What the account's texts fill in.
    Replacements Words() const;
    BigInteger Balance() const;
    std::string DepositText(BankDepositType type) const;

    Image banner;
    Button purchaseButton;
    const BankAccountConfig* m_accountConfig = nullptr;

private:
    void PopulatePurchasePanel();
    void StartPurchase();
    std::string PriceText() const;

    Ref<ProgressBarBehaviour> progressBar;
    Image purchaseCostIcon;
    Label purchaseCostLabel;
    Label infoLabel;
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
    bool MayPurchase() override;
    int Minimum() const;

    Label electionGold;
    Label adGold;
    Label dailyChallengeGold;
};
}
