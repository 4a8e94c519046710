#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "economy/investments/InvestmentModel.h"
#include "economy/investments/InvestmentsConfig.h"

namespace landslide
{
class InvestmentBonusStat;
class InvestmentCostStat;

// The floors of the building: what the player owns, what more costs, and how fast each one produces.
class InvestmentManager : public FeatureManager<InvestmentManager>
{
public:
    using Configs = std::vector<const InvestmentItemConfig*>;

    struct InvestmentTimeModifier
    {
        std::string id;
        float timePercent = 0;
    };

    static constexpr std::string_view STAT_COUNT_ALL = "investment_count_all";

    // An automated floor has paid: the payout, the income per second if it has been asked for, the production time.
    static inline Signal<const InvestmentItemConfig&, const BigInteger&, const std::optional<BigInteger>&, float>
        OnInvestmentCollected;
    Signal<const InvestmentItemConfig&, int> investmentPurchasedCallbacks;

    std::shared_ptr<InvestmentsConfig> config;
    StringMap<const InvestmentItemConfig*> investmentConfigsByName;
    float investmentCostMultiplier = 0;
    int maxInvestmentAmount = 0;

    Task PreInitialize();
    Task Initialize();

    // Lists are in configuration order, from the roof down.
    const InvestmentItemConfig* GetInvestmentConfig(std::string_view name) const;
    std::vector<std::string> GetAllInvestmentNames() const;
    std::vector<std::string> GetAllBonusStatNames() const;
    Configs GetUnlockedInvestmentConfigs() const;
    Configs GetInvestmentConfigsByAlignment(const std::vector<std::string>& alignments) const;
    const InvestmentItemConfig* NextNewInvestmentToBeBought() const;
    bool IsInvestmentUnlocked(std::string_view name) const;
    bool IsInvestmentUnlocked(const InvestmentItemConfig& investment) const;
    static bool IsDefaultAlignmentInvestment(const InvestmentItemConfig& investment);
    static std::string GetLocalizedName(std::string_view name);

    StringMap<InvestmentModel>* GetInvestments() const;
    InvestmentModel* GetInvestment(std::string_view name, bool createIfEmpty = false) const;
    int GetInvestmentAmount(std::string_view name) const;
    void SetInvestmentAmount(std::string_view name, int amount);
    int ModifyInvestmentAmount(std::string_view name, int delta);
    int GetAllInvestmentsAmount() const;
    std::vector<std::string> GetActiveInvestmentNames() const;
    float GetInvestmentProductionTime(std::string_view name) const;
    float ModifyInvestmentProductionTime(std::string_view name, float delta);

    // Ranks count from 1; rank 0 is a floor that has reached none.
    int GetCurrentRank(const InvestmentItemConfig& investment) const;
    int GetCurrentRank(std::string_view name) const;
    static int GetMaxRank(const InvestmentItemConfig& investment);
    int GetMaxRank(std::string_view name) const;
    static int GetRequiredAmountForRank(const InvestmentItemConfig& investment, int rank);
    static float GetBonusPercentForRank(const InvestmentItemConfig& investment, int rank);
    static float GetTimePercentForRank(const InvestmentItemConfig& investment, int rank);
    int GetNecessaryPurchasableInvestmentAmountToRankUp(std::string_view name) const;
    static std::string GetLocalizedRankDescription(const InvestmentItemConfig& investment, int rank);
    std::string GetLocalizedNextRankDescription(const InvestmentItemConfig& investment) const;

    float GetProductionInterval(const InvestmentItemConfig& investment) const;
    float GetProductionInterval(const InvestmentItemConfig& investment, int amount) const;
    int GetMaxProductionInterval() const;
    float GetSpeedMultiplier(std::string_view name) const;
    // Its row and its influencer then show its pace per second, which is what flies up once a second.
    bool PaysMoreThanOnceASecond(std::string_view name, float interval) const
    {
        return interval < GetSpeedMultiplier(name);
    }
    void AddInvestmentTimeModifier(std::string_view name, std::string_view id, float timePercent);
    void RemoveInvestmentTimeModifier(std::string_view name, std::string_view id);
    bool IsFloorAutomated(std::string_view name) const;
    static bool IsFloorAutomated(const InvestmentItemConfig& investment);
    bool IsFloorAutomationSystemActive() const;
    void InvestmentCollected(const InvestmentItemConfig& investment, const BigInteger& pointsGained,
                             const std::optional<BigInteger>& perSecValue, float prodTime) const;

    // Null while the stats have not been made. A reset makes them anew, so keep neither.
    static InvestmentBonusStat* GetBonusStat(std::string_view name);
    static InvestmentCostStat* GetCostStat(std::string_view name);

    BigInteger GetCostCoefficient(int costTier) const;
    // Both stop at the most units that a player may own.
    BigInteger GetInvestmentPurchaseCost(std::string_view name, int amountToPurchase) const;
    int GetMaxPurchasableInvestmentAmount(std::string_view name) const;
    bool CanPurchaseInvestment(std::string_view name, int amount) const;
    // Whether the player could pay for a first unit at its base price.
    bool CanBuyInvestment(const InvestmentItemConfig& investment) const;
    bool PurchaseInvestment(std::string_view name, int amount);

private:
    void ForgetConfig();
    void IndexInvestments();
    int GetRoomLeft(std::string_view name) const;
    bool IsValidPurchase(std::string_view name, int amount) const;
    void RecordPurchase(std::string_view name, int amount);

    StringMap<std::vector<InvestmentTimeModifier>> m_investmentTimeModifiers;
    std::vector<std::optional<BigInteger>>* m_costCoefficients = nullptr;
};
}
