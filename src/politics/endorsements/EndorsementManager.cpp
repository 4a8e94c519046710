/*
 * Loads the endorsements, counts the points that prestige has earned and answers questions about
 * levels. PreInitialize fills the lookup maps with pointers into the config, and Initialize then
 * counts the points and applies the saved skills. Owned prestige gives totalPoints, and the
 * prestige in the bank on top of it gives potentialPoints. Both counts share one threshold that is
 * kept between calls, so ComputeTotalPoints has to run before ComputePotentialPoints. Levels are
 * read from the user model, not from the applied skills.
 */
#include "politics/endorsements/EndorsementManager.h"

#include "economy/resources/ResourceManager.h"
#include "engine/time/Time.h"
#include "liveops/events/ModeConfig.h"
#include "progression/retirement/RetirementManager.h"
#include "progression/upgrades/views/UpgradesDialog.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
// Null after a warning when the name is unknown, so callers must check the result.
template<class T>
const T* FindOrWarn(const StringMap<const T*>& configs, std::string_view name, std::string_view kind)
{
    const T* config = configs.ValueOr(name);
    if (!config)
        Log::Warning("Cannot find {} config for {}.", kind, name);
    return config;
}

BigInteger OwnedPrestige()
{
    return ResourceManager::instance().GetResource(ResourceType::PRESTIGE);
}
}

Task EndorsementManager::PreInitialize()
{
    // The maps point into the config, so they are emptied before another one takes its place.
    endorsementConfigsByName.clear();
    endorsementConfigsBySkillName.clear();
    endorsementSkillConfigsByName.clear();
    config = LoadModeConfig("endorsements", &UserEventTemplateConfig::GetEndorsementsConfig);
    if (!config)
    {
        Log::Error("Unable to load endorsements config.");
        co_await Halt();
    }
    co_await NextFrame();
    for (const EndorsementConfig& endorsement : config->endorsements)
        if (!Index(endorsement))
        {
            Log::Error("Endorsement {} repeats a name.", endorsement.name);
            co_await Halt();
        }
    co_await NextFrame();
}

Task EndorsementManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    ComputeTotalPoints();
    ApplyEndorsementSkillsFromUserModel();
    // Set last, so that IsReady stays false until the points are counted and the saved skills
    // applied.
    initialized = true;
    co_await NextFrame();
}

bool EndorsementManager::IsReady() const
{
    return initialized && totalPoints > 0 && !GetAvailableEndorsementConfigs().empty();
}

void EndorsementManager::ComputeTotalPoints()
{
    totalPoints = potentialPoints = 0;
    if (!config)
        return Log::Warning("Unable to compute total points, config is null.");
    // Puts both the threshold and the step back to the base, so the count starts over from the
    // first point.
    m_cachedRequiredPrestige = m_cachedPrestigeRequiredForTier = config->pointsBase;
    totalPoints = CountThresholdsReached(OwnedPrestige(), std::max(config->pointsMax, 1));
}

// Goes on from the threshold where the last count stopped.
void EndorsementManager::ComputePotentialPoints()
{
    if (!config)
        return Log::Warning("Unable to compute potential points, config is null.");
    // There is no threshold until ComputeTotalPoints has run with a config, and the count
    // dereferences it. The result is added to what was found before, because thresholds already
    // passed are not met again; the room shrinks by both shares so that together they stay within
    // pointsMax.
    if (m_cachedRequiredPrestige)
        potentialPoints += CountThresholdsReached(OwnedPrestige() + RetirementManager::instance().prestigeInBank,
                                                  config->pointsMax - totalPoints - potentialPoints);
}

void EndorsementManager::OnPrestigeCurrencyChanged()
{
    // Must come first: ComputeTotalPoints sets potentialPoints to zero, and the announcement
    // depends on it.
    AnnounceNewPoints();
    ComputeTotalPoints();
    ComputePotentialPoints();
    if (UpgradesDialog::instance)
        UpgradesDialog::instance->OnPrestigeCurrencyChanged();
}

// The report counts the points to come as earned; the reset that follows really earns them.
void EndorsementManager::OnRetire()
{
    EconomyAnalyticsEvent event("Endorsement", "prestige", "MoreDialog_Retire");
    AnnounceNewPoints();
    totalPoints += potentialPoints;
    AnalyticsHelper::TrackEvent(event);
    totalPoints -= potentialPoints;
}

const std::vector<EndorsementConfig>* EndorsementManager::GetEndorsementConfigs() const
{
    if (!config)
        Log::Warning("Config is not set.");
    return config ? &config->endorsements : nullptr;
}

// Checks the prerequisites anew at each call, so the answer can change during a session. The order
// is that of the map, not of the config.
std::vector<const EndorsementConfig*> EndorsementManager::GetAvailableEndorsementConfigs() const
{
    std::vector<const EndorsementConfig*> available;
    for (const auto& [name, endorsement] : endorsementConfigsByName)
        if (PrerequisiteHelper::CheckPrerequisites(endorsement->prereqs))
            available.push_back(endorsement);
    return available;
}

const EndorsementConfig* EndorsementManager::GetEndorsementConfig(std::string_view endorsementName) const
{
    return FindOrWarn(endorsementConfigsByName, endorsementName, "endorsement");
}

const EndorsementConfig* EndorsementManager::GetEndorsementConfigBySkill(std::string_view skillName) const
{
    return FindOrWarn(endorsementConfigsBySkillName, skillName, "endorsement");
}

const EndorsementSkillConfig* EndorsementManager::GetEndorsementSkillConfig(std::string_view skillName) const
{
    return FindOrWarn(endorsementSkillConfigsByName, skillName, "endorsement skill");
}

StringMap<int>* EndorsementManager::GetEndorsementSkills() const
{
    return UserManager::instance().Store(&UserModel::endorsements);
}

int EndorsementManager::GetEndorsementSkillLevel(std::string_view skillName) const
{
    const StringMap<int>* levels = GetEndorsementSkills();
    // A skill that was never bought, a negative level and a missing store all count as 0. The
    // upper end is not limited here, so a saved level may exceed the skill's maximum.
    return levels ? std::max(levels->ValueOr(skillName), 0) : 0;
}

int EndorsementManager::GetEndorsementAmount(std::string_view endorsementName) const
{
    int amount = 0;
    if (const EndorsementConfig* endorsement = GetEndorsementConfig(endorsementName))
        for (const Skill& skill : endorsement->skills)
            amount = SaturatedSum(amount, GetEndorsementSkillLevel(skill.name));
    return amount;
}

int EndorsementManager::GetMaxEndorsementAmount(std::string_view endorsementName) const
{
    int amount = 0;
    if (const EndorsementConfig* endorsement = GetEndorsementConfig(endorsementName))
        for (const Skill& skill : endorsement->skills)
            amount += skill.MaxLevel();
    return amount;
}

int EndorsementManager::GetAllEndorsementAmounts() const
{
    int amount = 0;
    for (const EndorsementConfig* endorsement : GetAvailableEndorsementConfigs())
        amount = SaturatedSum(amount, GetEndorsementAmount(endorsement->name));
    return amount;
}

bool EndorsementManager::CanSkillUpEndorsement(const EndorsementConfig& endorsement) const
{
    return std::ranges::any_of(endorsement.skills,
                               [this](const Skill& skill) { return CanSkillUpEndorsementSkill(skill); });
}

bool EndorsementManager::CanSkillUpAnyEndorsement() const
{
    // Starts from the available endorsements because the check on a skill does not look at its
    // endorsement's prerequisites.
    return std::ranges::any_of(GetAvailableEndorsementConfigs(),
                               [this](const EndorsementConfig* one) { return CanSkillUpEndorsement(*one); });
}

bool EndorsementManager::ShouldShowRedDotNotification() const
{
    // The flag is tested first, which spares the walk over all skills once the notification has
    // been seen. AnnounceNewPoints clears it again.
    return !UserManager::instance().GetFlag(SEEN_FLAG) && CanSkillUpAnyEndorsement();
}

void EndorsementManager::Update()
{
    // Prestige in the bank grows during play, so the potential points are refreshed at this
    // interval. Since the count goes on from the last threshold, a call with nothing new costs one
    // comparison.
    if (IsRunning() && Time::Elapsed(m_intervalTimer, UPDATE_INTERVAL))
        ComputePotentialPoints();
}

// False when a name is taken.
bool EndorsementManager::Index(const EndorsementConfig& endorsement)
{
    // The entry is null when the name is new, so a non-null old value means a duplicate. The later
    // endorsement has then already replaced the earlier one.
    bool unique = !std::exchange(endorsementConfigsByName[endorsement.name], &endorsement);
    for (const Skill& skill : endorsement.skills)
    {
        endorsementConfigsBySkillName[skill.name] = &endorsement;
        // The exchange stands before the && so that it runs, and the skill is indexed, even after
        // a duplicate was found.
        unique = !std::exchange(endorsementSkillConfigsByName[skill.name], &skill) && unique;
    }
    return unique;
}

// Each point needs a larger step than the last if the growth exceeds the denominator. With a base
// of 100 and a growth of 15 over 10, the thresholds are 100, 250 and 475: 300 prestige gives 2
// points and leaves 475 for the next call. No room, or negative room, gives 0.
int EndorsementManager::CountThresholdsReached(const BigInteger& prestige, int room)
{
    int reached = 0;
    while (reached < room && prestige >= *m_cachedRequiredPrestige)
    {
        ++reached;
        if (reached == room)
            break;
        // Multiplying before dividing keeps the fraction in whole numbers: 100 * 15 / 10 is 150,
        // while 15 / 10 alone would be 1.
        m_cachedPrestigeRequiredForTier =
            m_cachedPrestigeRequiredForTier * config->pointsGrowth / GameManager::GetDefaultGameStatDenominator();
        *m_cachedRequiredPrestige += m_cachedPrestigeRequiredForTier;
    }
    return reached;
}

void EndorsementManager::AnnounceNewPoints() const
{
    if (potentialPoints > 0)
        UserManager::instance().SetFlag(SEEN_FLAG, false);
}
}
