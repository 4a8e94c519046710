/*
 * Answers which milestones, scenery items, resource amounts and seat titles belong to a candidate
 * level, reading them from the config and the localized texts. Nothing here changes the manager,
 * and a null config gives zeros, nulls, -1 or empty lists. The milestone lookups go through
 * GetCandidateMilestones, and some of them rely on its ascending order of level. The pointers
 * handed out lead into the config itself, so they hold only as long as it does.
 */
#include "politics/candidate/CandidateManager.h"

#include "core/localization/LocalizationManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "rules/prerequisites/PrerequisiteHelper.h"

namespace landslide
{
namespace
{
// Appends to what the list already holds, so one list can gather several milestones. The
// prerequisites are tested on each call, so the answer may change between calls.
void AppendAvailableItems(const CandidateMilestoneConfig& milestone, CandidateManager::MilestoneItems& items)
{
    for (const MilestoneItemConfig& item : milestone.milestonesItems)
        if (PrerequisiteHelper::CheckPrerequisites(item.prereqs))
            items.push_back(&item);
}
}

BigInteger CandidateManager::GetElectionEventResource(int level) const
{
    // With three entries, level 2 gives the third amount and level 3 gives 0.
    return config && level >= 0 && level < std::ssize(config->electionEventResources)
               ? config->electionEventResources[level]
               : 0;
}

BigInteger CandidateManager::GetElectionEpicResource(int level) const
{
    return config ? config->electionEpicResources.ValueOr(level) : 0;
}

int CandidateManager::GetNextEpicResourceAwardLevel() const
{
    // Awards at 5, 10 and 20 with a lifetime best of 10 give 20, since a level already reached
    // does not count. The first match in the map's order is taken.
    if (config)
        for (const auto& [level, amount] : config->electionEpicResources)
            if (level > GetLifetimeMaxCandidateLevel())
                return level;
    return -1;
}

const std::vector<CandidateMilestoneConfig>& CandidateManager::GetCandidateMilestones() const
{
    // Static, because the reference returned for a null config must outlive the call.
    static const std::vector<CandidateMilestoneConfig> none;
    return config ? config->milestones : none;
}

const CandidateMilestoneConfig* CandidateManager::GetCandidateMilestone(int level) const
{
    for (const CandidateMilestoneConfig& milestone : GetCandidateMilestones())
        if (milestone.level == level)
            return &milestone;
    return nullptr;
}

const CandidateMilestoneConfig* CandidateManager::GetCurrentMilestone(int level) const
{
    const CandidateMilestoneConfig* inForce = nullptr;
    for (const CandidateMilestoneConfig& milestone : GetCandidateMilestones())
    {
        // With milestones at 0, 5 and 10, level 7 stops at 10 and keeps the one at 5. A level
        // below the first milestone gives null.
        if (milestone.level > level)
            break;
        inForce = &milestone;
    }
    return inForce;
}

const CandidateMilestoneConfig* CandidateManager::GetNextMilestone(int level) const
{
    for (const CandidateMilestoneConfig& milestone : GetCandidateMilestones())
        if (milestone.level > level)
            return &milestone;
    return nullptr;
}

const CandidateMilestoneConfig* CandidateManager::GetLastMilestone() const
{
    return GetCandidateMilestones().empty() ? nullptr : &GetCandidateMilestones().back();
}

CandidateManager::MilestoneItems CandidateManager::GetMilestoneItems() const
{
    MilestoneItems items;
    for (const CandidateMilestoneConfig& milestone : GetCandidateMilestones())
        if (milestone.level <= GetCandidateLevel())
            AppendAvailableItems(milestone, items);
    return items;
}

CandidateManager::MilestoneItems CandidateManager::GetNextMilestoneItems() const
{
    MilestoneItems items;
    if (const CandidateMilestoneConfig* milestone = GetCurrentMilestone(GetCandidateLevel()))
        AppendAvailableItems(*milestone, items);
    return items;
}

std::vector<std::string> CandidateManager::GetMilestoneItemTemplateNames() const
{
    MilestoneItems items;
    for (const CandidateMilestoneConfig& milestone : GetCandidateMilestones())
        AppendAvailableItems(milestone, items);
    std::vector<std::string> names;
    for (const MilestoneItemConfig* item : items)
        names.push_back(item->template_name);
    return names;
}

// A level without a title of its own keeps the last one below it.
std::string CandidateManager::GetSeatNameLocalized(int level) const
{
    const std::string prefix =
        config && !config->electionSeatPrefix.empty() ? config->electionSeatPrefix : "candidate_seat_";
    // The walk down ends at level 0, whose text is asked for without a check.
    while (level > 0 && !LocalizationManager::instance().HasText(prefix + std::to_string(level)))
        --level;
    return Localize(prefix + std::to_string(level));
}
}
