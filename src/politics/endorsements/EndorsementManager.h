#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "politics/endorsements/EndorsementsConfig.h"

namespace landslide
{
class EndorsementEffect;

// The skill tree. Prestige earns points; skills outlast retirements, and their points can always be taken back.
class EndorsementManager : public FeatureManager<EndorsementManager>
{
public:
    using Skill = EndorsementSkillConfig;

    static constexpr float UPDATE_INTERVAL = 1;
    static constexpr const char* SEEN_FLAG = "HasSeenEndorsementsNotification";

    Signal<const Skill&> skillUpdatedCallbacks;
    Signal<> pointsReclaimedCallbacks;

    std::shared_ptr<EndorsementsConfig> config;
    StringMap<const EndorsementConfig*> endorsementConfigsByName;
    StringMap<const EndorsementConfig*> endorsementConfigsBySkillName;
    StringMap<const Skill*> endorsementSkillConfigsByName;
    StringMap<int> appliedSkills;
    StringMap<std::shared_ptr<EndorsementEffect>> appliedEffects;
    int totalPoints = 0;
    int spentPoints = 0;
    // What retiring now would add.
    int potentialPoints = 0;

    Task PreInitialize();
    Task Initialize();

    bool IsReady() const;
    int GetAvailablePoints() const { return totalPoints - spentPoints; }
    bool ArePointsMaxedOut() const { return config && totalPoints >= config->pointsMax; }
    void ComputeTotalPoints();
    void ComputePotentialPoints();
    void OnPrestigeCurrencyChanged();
    void OnRetire();

    const std::vector<EndorsementConfig>* GetEndorsementConfigs() const;
    std::vector<const EndorsementConfig*> GetAvailableEndorsementConfigs() const;
    const EndorsementConfig* GetEndorsementConfig(std::string_view endorsementName) const;
    const EndorsementConfig* GetEndorsementConfigBySkill(std::string_view skillName) const;
    const Skill* GetEndorsementSkillConfig(std::string_view skillName) const;

    StringMap<int>* GetEndorsementSkills() const;
    int GetEndorsementSkillLevel(std::string_view skillName) const;
    // The levels bought in an endorsement, and those that there are to buy.
    int GetEndorsementAmount(std::string_view endorsementName) const;
    int GetMaxEndorsementAmount(std::string_view endorsementName) const;
    int GetAllEndorsementAmounts() const;

    bool CanSkillUpEndorsementSkill(const Skill& skill) const { return ReasonNotToSkillUp(skill).empty(); }
    bool CanSkillUpEndorsement(const EndorsementConfig& endorsement) const;
    bool CanSkillUpAnyEndorsement() const;
    bool ShouldShowRedDotNotification() const;
    // The skills whose prerequisites would fail without this one's levels.
    std::vector<const Skill*> GetEndorsementSkillResetBlockers(const Skill& skill) const;

    bool SkillUpEndorsementSkill(const Skill& skill);
    bool ReclaimEndorsementSkill(const Skill& skill);
    void ReclaimAllEndorsementSkills();

    void ApplyEndorsementSkillsFromUserModel();
    // For when the endorsements that are available have changed, as they do with the alignment.
    void ReapplyEndorsementSkills();
    void ResetAppliedEndorsementSkills(bool resetUserModel);
    bool ApplyEndorsementSkill(const EndorsementConfig& endorsement, const Skill& skill, int skillLevel);
    void RemoveEndorsementSkill(const Skill& skill);

private:
    void Update() override;
    void ClearRunState() override { ResetAppliedEndorsementSkills(false); }

    bool Index(const EndorsementConfig& endorsement);
    int CountThresholdsReached(const BigInteger& prestige, int room);
    void AnnounceNewPoints() const;
    std::string ReasonNotToSkillUp(const Skill& skill) const;
    const EndorsementConfig* RequireEndorsementOf(const Skill& skill) const;
    void RemoveEffectOf(std::string_view skillName);

    // The prestige that the next point needs, and the step that led to it.
    std::optional<BigInteger> m_cachedRequiredPrestige;
    BigInteger m_cachedPrestigeRequiredForTier;
    float m_intervalTimer = UPDATE_INTERVAL;
};
}
