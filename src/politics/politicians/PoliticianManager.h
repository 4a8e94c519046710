#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "economy/effects/EffectConfig.h"
#include "engine/resources/Assets.h"
#include "politics/politicians/Politician.h"

namespace landslide
{
struct RewardConfig;

// The collection of cards: which is in use, what they add to the economy, and the box pulls that the player is owed.
class PoliticianManager : public FeatureManager<PoliticianManager>
{
public:
    static constexpr const char* SELECTED_TAG = "selectedPolitician";
    static constexpr const char* ACTIVE_FLAG = "politicianSystemActive";

    Task PreInitialize();
    Task Initialize();

    // Also records the answer in a flag, for prerequisites to test.
    bool IsSystemActive() const;
    bool CheckIfPoliticianSystemIsActive() const;
    static std::shared_ptr<PoliticianSystemConfig> GetPoliticianConfig();
    static GameMode GetCurrentGameMode() { return GameManager::CurrentMode(); }

    void PopulatePoliticians();
    PoliticianPtr GetPoliticianByName(std::string_view name) const;
    PoliticianPtr GetPoliticianByConfig(const ItemConfig& item) const;
    PoliticianPtr GetSelectedPolitician() const;
    static void SetSelectedPolitician(const Politician& politician);
    void UsePolitician(const PoliticianPtr& politician);
    static Template GetPoliticianAnimationTemplate(const Politician& politician);

    void RefreshPoliticiansEffects();
    void RemovePoliticianEffects();

    // Once for each level and box, however many runs pass that level.
    void GrantPoliticianBoxReward(const RewardConfig& reward, int candidateLevel) const;
    static int CalculatePendingPulls();
    static bool IsPullPending() { return CalculatePendingPulls() > 0; }
    void OnClickPoliticianButton();
    void GetGachaPull();
    void OnCandidateElected();
    void CalculatePulls();
    Task ShowDialogForPendingPulls();
    void OnGachaBoxItemAwarded(const std::string& gachaBoxName, const std::vector<RewardConfig>& rewardConfigs,
                               int amount) const;

    std::vector<PoliticianPtr> politicians;
    std::shared_ptr<PoliticianSystemConfig> config;

private:
    void Subscribe();
    static int StrengthOf(const Politician& politician, bool selected);

    std::vector<Effects> m_appliedEffects;
};
}
