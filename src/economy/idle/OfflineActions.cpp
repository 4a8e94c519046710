/*
 * Keeps bonuses sorted by the time at which they run out, so replaying them goes from the earliest
 * to the latest, and in order of adding within one timestamp.
 */
#include "economy/idle/OfflineActions.h"

namespace landslide
{
void OfflineActions::AddAction(std::int64_t timestamp, std::unique_ptr<IOfflineAction> action)
{
    // The test comes before the map is touched, so a null action leaves neither an entry nor an
    // empty timestamp for the replay to stop at.
    if (action)
        m_actions[timestamp].push_back(std::move(action));
}

void OfflineActions::ApplyAllBonuses() const
{
    for (const auto& [timestamp, actions] : m_actions)
        for (const auto& action : actions)
        {
            action->RemoveBonus();
            action->ApplyBonus();
        }
}

void OfflineActions::RemoveBonuses(std::int64_t timestamp) const
{
    if (const auto actions = m_actions.find(timestamp); actions != m_actions.end())
        for (const auto& action : actions->second)
            action->RemoveBonus();
}

std::vector<std::int64_t> OfflineActions::GetSortedTimestamps() const
{
    std::vector<std::int64_t> timestamps;
    for (const auto& [timestamp, actions] : m_actions)
        timestamps.push_back(timestamp);
    return timestamps;
}
}
