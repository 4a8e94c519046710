#include "economy/idle/OfflineActions.h"

namespace landslide
{
void OfflineActions::AddAction(int timestamp, std::unique_ptr<IOfflineAction> action)
{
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

void OfflineActions::RemoveBonuses(int timestamp) const
{
    if (const auto actions = m_actions.find(timestamp); actions != m_actions.end())
        for (const auto& action : actions->second)
            action->RemoveBonus();
}

std::vector<int> OfflineActions::GetSortedTimestamps() const
{
    std::vector<int> timestamps;
    for (const auto& [timestamp, actions] : m_actions)
        timestamps.push_back(timestamp);
    return timestamps;
}
}
