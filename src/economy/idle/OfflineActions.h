#pragma once

#include <map>
#include <memory>
#include <vector>

namespace landslide
{
// A bonus that ran out while the player was away.
class IOfflineAction
{
public:
    virtual ~IOfflineAction() = default;

    virtual void ApplyBonus() = 0;
    virtual void RemoveBonus() = 0;
};

// The bonuses that run out during a replay of time away, by the server time at which they do.
class OfflineActions
{
public:
    void AddAction(std::int64_t timestamp, std::unique_ptr<IOfflineAction> action);

    // Leaves each bonus in force exactly once, whether or not it was before.
    void ApplyAllBonuses() const;
    void RemoveBonuses(std::int64_t timestamp) const;
    std::vector<std::int64_t> GetSortedTimestamps() const;

private:
    std::map<std::int64_t, std::vector<std::unique_ptr<IOfflineAction>>> m_actions;
};
}
