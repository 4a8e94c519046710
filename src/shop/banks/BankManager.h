#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "liveops/ads/AdType.h"
#include "shop/banks/BanksConfig.h"

#include <optional>

namespace landslide
{
// Balances that fill as the player plays, and that a real-money purchase pays out.
// The offshore account is emptied every week; once it has been bought, nothing is paid in until then.
class BankManager : public FeatureManager<BankManager>
{
public:
    std::shared_ptr<BanksConfig> config;
    StringMap<const BankAccountConfig*> bankAccountConfigsByName;

    Task PreInitialize();
    Task Initialize();

    bool IsEnabled() const;
    const BankAccountConfig* GetBankAccountConfig(std::string_view name) const
    {
        return bankAccountConfigsByName.ValueOr(name);
    }
    const std::vector<BankAccountConfig>* GetBankAccountConfigs() const { return config ? &config->accounts : nullptr; }
    static StringMap<BigInteger>* GetBankAccounts(GameMode gameMode);
    BigInteger GetBankAccountAmount(const BankAccountConfig& account) const;
    BigInteger GetBankAccountAmount(std::string_view name) const;
    void SetBankAccountAmount(const BankAccountConfig& account, const BigInteger& amount);
    void SetBankAccountAmount(std::string_view name, const BigInteger& amount);

    void ProcessDeposits(BankDepositType depositType);
    void ProcessDeposit(const BankAccountConfig& account, BankDepositType depositType);
    void ProcessDeposit(const BankAccountConfig& account, const BigInteger& amount);
    void ProcessDeposit(std::string_view name, const BigInteger& amount);
    // Without an amount, the whole balance.
    void ProcessWithdrawal(const BankAccountConfig& account, const std::optional<BigInteger>& amount = {});
    void ProcessWithdrawal(std::string_view name, const std::optional<BigInteger>& amount = {});
    void FirstTimeProgressLevelDeposit(int level);
    void AdViewSuccessDeposit(AdType adType);
    static BankDepositType GetAdDepositType();
    BigInteger GetGoldAmountToDepositForDailyChallenge(std::string_view name) const;

    bool OffshoreIsActive() const;
    void ActiveOffshore(bool value);
    std::string GetOffshoreAccountName() const { return Offshore().name; }
    // Buying the offshore account closes it for the week, however late the purchase is delivered.
    void OnBundleGranted(std::string_view bundleName);
    void TryReset();
    void OffshoreSetResetTime();
    void ResetOffshoreAccount() { SetBankAccountAmount(Offshore(), 0); }
    bool OffshoreIsTimeToReset() const;
    // Runs a reset that is due.
    int TimeUnitlNextOffshoreAccountReset();
    // The moment of the next reset on the player's clock, as the texts name it.
    std::string LocalizeNextOffshoreReset();

    // 0 for an account without a limit.
    float GetNomalizedProgress(std::string_view name) const;
    bool ShouldShowOffshoreAccountRedDot(std::string_view name) const;
    static void SetRedDotSeen(std::string_view name, bool seen);
    bool CandidatePanelButtonCanBeShown() const;

private:
    void ClearRunState() override;
    const BankAccountConfig& Offshore() const { return config->accounts.front(); }
    const BankAccountConfig* AccountFor(std::string_view operation, std::string_view name) const;
    void AnnounceDeposit(const BankAccountConfig& account) const;
};
}
