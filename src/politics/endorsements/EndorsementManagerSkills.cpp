/*
 * Buys skill levels, takes them back and keeps the running effects in step with them. The user
 * model holds the levels bought, while appliedSkills, appliedEffects and spentPoints describe what
 * is in force now. ApplyEndorsementSkill and RemoveEndorsementSkill change only the second group,
 * and their callers update the saved levels. That split lets a run be cleared and its skills
 * applied again without losing what was bought.
 */
#include "politics/endorsements/EndorsementManager.h"

#include "politics/endorsements/EndorsementEffect.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"

namespace landslide
{
namespace
{
// Joins action, endorsement, skill, level and maximum level, as in "spend-A-B-2-5" for the second
// of five levels.
EconomyAnalyticsEvent SkillEvent(std::string_view action, const EndorsementConfig& endorsement,
                                 const EndorsementSkillConfig& skill, int level)
{
    return EconomyAnalyticsEvent(
        "Endorsement", fmt::format("{}-{}-{}-{}-{}", action, endorsement.name, skill.name, level, skill.MaxLevel()),
        "EndorsementDialog");
}

bool Refuse(std::string_view reason)
{
    // The reason is passed as an argument and not as the format, so braces in a name do no harm.
    Log::Warning("{}", reason);
    return false;
}
}

std::vector<const EndorsementSkillConfig*>
EndorsementManager::GetEndorsementSkillResetBlockers(const Skill& skill) const
{
    const EndorsementConfig* endorsement = GetEndorsementConfigBySkill(skill.name);
    if (!endorsement)
        return {};
    // What the endorsement would still hold without this skill. With levels 3 and 2, resetting the
    // first leaves 2, which blocks a skill that requires 4 but not one that requires 2. Applied
    // skills of other endorsements are tested too, as they may require levels in this one.
    const int remaining = GetEndorsementAmount(endorsement->name) - GetEndorsementSkillLevel(skill.name);
    std::vector<const Skill*> blockers;
    for (const auto& [name, level] : appliedSkills)
        if (const Skill* other = GetEndorsementSkillConfig(name);
            other && name != skill.name && remaining < other->GetRequiredEndorsementAmount(endorsement->name))
            blockers.push_back(other);
    return blockers;
}

bool EndorsementManager::SkillUpEndorsementSkill(const Skill& skill)
{
    if (const std::string reason = ReasonNotToSkillUp(skill); !reason.empty())
        return Refuse(reason);
    const EndorsementConfig* endorsement = RequireEndorsementOf(skill);
    if (!endorsement || !GetEndorsementSkills())
        return false;
    // ReasonNotToSkillUp looks only at the skill's own prerequisites, so those of the endorsement
    // are checked here.
    if (!PrerequisiteHelper::CheckPrerequisites(endorsement->prereqs))
        return Refuse(fmt::format("skill prereqs for {} are not met.", endorsement->name));

    const int level = GetEndorsementSkillLevel(skill.name) + 1;
    EconomyAnalyticsEvent event = SkillEvent("spend", *endorsement, skill, level);
    // Applied before it is saved, so that a refusal leaves the saved level as it was. The callback
    // below runs in both cases, but not after the early returns above.
    const bool applied = ApplyEndorsementSkill(*endorsement, skill, level);
    if (applied)
    {
        (*GetEndorsementSkills())[skill.name] = level;
        SessionManager::instance().SaveUser();
        AnalyticsHelper::TrackEvent(event);
    }
    skillUpdatedCallbacks(skill);
    return applied;
}

bool EndorsementManager::ReclaimEndorsementSkill(const Skill& skill)
{
    const EndorsementConfig* endorsement = RequireEndorsementOf(skill);
    if (!endorsement || !GetEndorsementSkills())
        return false;
    // Built before the removal because it reports the saved level, which is erased below.
    EconomyAnalyticsEvent event = SkillEvent("reclaim", *endorsement, skill, GetEndorsementSkillLevel(skill.name));
    RemoveEndorsementSkill(skill);
    GetEndorsementSkills()->erase(skill.name);
    AnalyticsHelper::TrackEvent(event);
    pointsReclaimedCallbacks();
    return true;
}

void EndorsementManager::ReclaimAllEndorsementSkills()
{
    EconomyAnalyticsEvent event("Endorsement", "reclaim", "EndorsementDialog");
    // Erases the saved levels of the skills that are applied; those of unavailable endorsements
    // are not among them and stay.
    ResetAppliedEndorsementSkills(true);
    AnalyticsHelper::TrackEvent(event);
    pointsReclaimedCallbacks();
}

// The skills of an endorsement that is not available stay saved, and bind no points.
void EndorsementManager::ApplyEndorsementSkillsFromUserModel()
{
    // Has to start from nothing, since skills left from an earlier pass would mix with the saved
    // ones. Call ResetAppliedEndorsementSkills first, as ReapplyEndorsementSkills does.
    if (!appliedSkills.empty() || !appliedEffects.empty())
        return Log::Error("Unable to apply endorsement skills from user model, applied endorsements is not empty.");
    if (const StringMap<int>* levels = GetEndorsementSkills())
        for (const auto& [name, level] : *levels)
            if (const EndorsementConfig* endorsement = GetEndorsementConfigBySkill(name);
                endorsement && PrerequisiteHelper::CheckPrerequisites(endorsement->prereqs))
                ApplyEndorsementSkill(*endorsement, *endorsement->GetSkillConfig(name), level);
}

void EndorsementManager::ReapplyEndorsementSkills()
{
    ResetAppliedEndorsementSkills(false);
    ApplyEndorsementSkillsFromUserModel();
}

void EndorsementManager::ResetAppliedEndorsementSkills(bool resetUserModel)
{
    StringMap<int>* levels = resetUserModel ? GetEndorsementSkills() : nullptr;
    // Empties the member first and walks the old contents, so the loop does not depend on a map
    // that changes under it.
    for (const auto& [name, level] : std::exchange(appliedSkills, {}))
    {
        RemoveEffectOf(name);
        if (levels && levels->erase(name))
            SessionManager::instance().SaveUser();
    }
    spentPoints = 0;
}

// Brings a skill to the given level, whether it is new or already applied. A level above the
// maximum is cut to it, and one below 1 is refused without a warning. It does not check points or
// prerequisites, which is up to the caller.
bool EndorsementManager::ApplyEndorsementSkill(const EndorsementConfig& endorsement, const Skill& skill, int skillLevel)
{
    if (!endorsement.GetSkillConfig(skill.name))
        return Refuse(fmt::format("endorsement config {} does not contain skill {}.", endorsement.name, skill.name));
    if (skill.effectType.empty())
        return Refuse(fmt::format("skill {} does not have an effect.", skill.name));
    const int level = std::min(skillLevel, skill.MaxLevel());
    if (level < 1)
        return false;

    // Charges only the rise from the applied level: if the cost is 1 up to level 1 and 6 up to
    // level 3, going from 1 to 3 adds 5.
    spentPoints += std::max(0, skill.CostUpTo(level) - skill.CostUpTo(appliedSkills.ValueOr(skill.name)));
    // The id is the same at every level, so the old effect has to go before the new one is
    // applied; removing it afterwards could take the new one's modifiers along.
    RemoveEffectOf(skill.name);
    if (const auto effect = EndorsementEffect::CreateEffect(skill.effectType, skill.effectOptions,
                                                            "Endorse-" + skill.name, level, skill.MaxLevel()))
        (appliedEffects[skill.name] = effect)->Apply();
    // Recorded even if no effect could be made, so that the points charged above can be given
    // back.
    appliedSkills[skill.name] = level;
    return true;
}

void EndorsementManager::RemoveEndorsementSkill(const Skill& skill)
{
    // Reads the applied level, so it has to come before the erase below.
    spentPoints -= skill.CostUpTo(appliedSkills.ValueOr(skill.name));
    RemoveEffectOf(skill.name);
    appliedSkills.erase(skill.name);
}

// An empty text means that the next level can be bought.
std::string EndorsementManager::ReasonNotToSkillUp(const Skill& skill) const
{
    const int level = GetEndorsementSkillLevel(skill.name);
    if (!PrerequisiteHelper::CheckPrerequisites(skill.prereqs))
        return fmt::format("skill prereqs for {} are not met.", skill.name);
    if (level >= skill.MaxLevel())
        return fmt::format("desired skill level {} is higher than max skill level {}.", SaturatedSum(level, 1),
                           skill.MaxLevel());
    // Levels are priced from index 0, so the current level is the index of the next one's price:
    // at level 2, levels[2] is the cost of the third. The check against the maximum has to come
    // first to keep the index in range.
    if (GetAvailablePoints() < skill.levels[level])
        return fmt::format("skill requires {} points, but only {} points are available.", skill.levels[level],
                           GetAvailablePoints());
    return "";
}

const EndorsementConfig* EndorsementManager::RequireEndorsementOf(const Skill& skill) const
{
    const EndorsementConfig* endorsement = GetEndorsementConfigBySkill(skill.name);
    if (!endorsement)
        Log::Warning("endorsement config is null.");
    return endorsement;
}

void EndorsementManager::RemoveEffectOf(std::string_view skillName)
{
    // A skill can be applied without an effect, so finding none is normal here.
    if (const auto effect = appliedEffects.ValueOr(skillName))
        effect->Remove();
    appliedEffects.erase(skillName);
}
}
