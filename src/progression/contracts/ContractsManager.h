#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "progression/contracts/ContractEntry.h"

namespace landslide
{
// The daily and weekly missions. They belong to the main game, and go on through resets and live events.
class ContractsManager : public FeatureManager<ContractsManager>
{
public:
    using Entries = std::vector<std::shared_ptr<ContractEntry>>;

    struct Events
    {
        // After every attempt on a daily or weekly contract, paid or not, while the contract shop's guide waits.
        static inline Signal<> OnClaimContractWithTutorialActive;
    };

    static constexpr const char* DAILY_RESET_TIMER = "reset_daily_contracts";
    static constexpr const char* WEEKLY_RESET_TIMER = "reset_weekly_contracts";

    Task PreInitialize();
    Task Initialize();
    Task Reset() = delete;
    Task PreSwitchMode() = delete;
    Task SwitchMode() = delete;

    // Null while there is no model.
    StringMap<ContractModel>* GetContracts() const;
    ContractModel* GetContract(std::string_view contractName, bool createIfEmpty = false) const;
    const ContractItemConfig* GetContractItemConfig(std::string_view contractName) const;
    // In the order in which they became active.
    std::optional<Entries> TryGetActiveContractsByType(std::string_view type) const;
    bool HasUnclaimedContracts() const;

    void UpdateContracts();
    void UpdateActiveContractsList();
    bool ClaimContract(ContractEntry& entry);
    void MigrateTrophies();

    // The log of the daily contracts that have reached a tier.
    bool TryAddFinishedContract(const ContractEntry& entry);
    void SetFinishedContractAsClaimed(const ContractEntry& entry);
    bool IsFinishedContract(std::string_view contractName) const;
    bool IsLinkedContractClaimed(const ContractItemConfig& itemConfig) const;
    bool IsLinkedContractClaimed(std::string_view contractName) const;
    void UpdateFinishedContracts();

    // Days end at midnight UTC, and weeks as Tuesday begins.
    static std::int64_t GetUnixCurrentDate();
    static int GetTimeUntilReset(std::string_view timer);
    static bool IsTimeToResetDaily() { return GetTimeUntilReset(DAILY_RESET_TIMER) < 1; }
    static bool IsTimeToResetWeekly() { return GetTimeUntilReset(WEEKLY_RESET_TIMER) < 1; }
    static void SetResetTimeDaily();
    static void SetResetTimeWeekly();
    bool TryResetDaily();
    bool TryResetWeekly();

    // After every pass and every claim.
    Signal<> contractsUpdatedCallbacks;
    std::shared_ptr<ContractsConfig> config;
    StringMap<std::shared_ptr<ContractEntry>> contractEntriesByName;
    Signal<> OnContractReset;
    // There has been a reset since the player last looked.
    bool ShowNotification = false;

private:
    void Update() override;

    void AddEntry(const ContractItemConfig& contract);
    Entries ActiveEntries() const;
    void Announce(const ContractEntry& entry) const;
    void RunDueResets();
    void StartOver(const std::string& contractName);

    float m_intervalTimer = 0;
};
}
