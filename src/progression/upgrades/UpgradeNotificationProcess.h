#pragma once

#include "core/lifecycle/BackgroundProcess.h"

#include <set>

namespace landslide
{
// Finds the upgrades that have become unlocked, and gives each a row on the upgrades page.
class UpgradeNotificationProcess : public BackgroundProcess
{
public:
    static inline Ref<UpgradeNotificationProcess> instance;

    // The next scan reports everything that is on offer.
    void Reset();

private:
    void Awake() override;
    void BackgroundThreadUpdate() override;
    void MainThreadUpdate() override;

    std::set<std::string, std::less<>> m_unlockedUpgrades;
    std::vector<std::string> m_notifyUpgrades;
};
}
