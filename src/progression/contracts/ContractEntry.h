#pragma once

#include "engine/base/Signal.h"
#include "progression/contracts/ContractModel.h"
#include "progression/contracts/ContractsConfig.h"
#include "progression/trophies/TieredEntry.h"

namespace landslide
{
// One contract. Its tiers are saved in the main game's model, whichever mode is being played.
class ContractEntry : public TieredEntry
{
public:
    struct Events
    {
        // With the type of the contract that was paid.
        static inline Signal<const std::string&> OnEntryClaim;
    };

    explicit ContractEntry(const ContractItemConfig& config);

    // Daily and weekly contracts start over; the other types never do.
    bool IsRecurring() const { return type == ContractType::DAILY || type == ContractType::WEEKLY; }

    // Rises by at most one tier.
    bool UpdateProgress();
    // Pays every tier that is reached and unpaid.
    bool ClaimRewards();
    bool SetLinkedContractAsClaimAndResetProgress();

    int GetCurrentTier() const override;
    int GetClaimedTier() const override;
    void SetCurrentTier(int tier) { Write(&ContractModel::currTier, tier); }
    void SetClaimedTier(int tier) override { Write(&ContractModel::claimedTier, tier); }
    void ResetTiers();

    std::string GetLocalizedTitle() const override;
    std::string GetLocalizedDescription() const override;

    bool IsTracked() const;
    void SetTrackedState(bool tracked) { Write(&ContractModel::tracked, tracked); }
    bool IsSetObjectiveCompleteTracked() const;
    void SetObjectiveCompleteTrackedState(bool tracked) { Write(&ContractModel::objectiveCompleteTracked, tracked); }
    void TryTrackStartQuest(bool ignoreIsTracked);
    void TrackObjectiveComplete();
    void TrackClaimContract(int tier) const;

private:
    ContractModel* Saved(bool createIfEmpty) const;
    void Pay(const RewardConfig& reward, int tier) const override;
    void Track(const char* status, int tier) const;

    template<class T>
    void Write(T ContractModel::* field, T value)
    {
        if (ContractModel* saved = Saved(true))
            saved->*field = value;
    }

    std::string m_linkedContract;
};
}
