#include "progression/upgrades/UpgradeNotificationProcess.h"

#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/views/UpgradesDialog.h"

namespace landslide
{
void UpgradeNotificationProcess::Awake()
{
    if (instance)
        Log::Warning("Multiple UpgradeNotificationProcess instances detected.");
    else
        instance = this;
}

void UpgradeNotificationProcess::Reset()
{
    m_unlockedUpgrades.clear();
    m_notifyUpgrades.clear();
}

// The first scan reports too: an upgrade may have unlocked since the page was built, by time away for one. The names
// are copied only when the offer has changed, since late in a run hundreds stay on offer from one scan to the next.
void UpgradeNotificationProcess::BackgroundThreadUpdate()
{
    if (!GameManager::IsReady())
        return;
    const UpgradeManager::Configs onOffer = UpgradeManager::instance().GetPurchasableUpgradeItemConfigs();
    bool changed = onOffer.size() != m_unlockedUpgrades.size();
    for (const UpgradeItemConfig* upgrade : onOffer)
        if (!m_unlockedUpgrades.contains(upgrade->name))
        {
            m_notifyUpgrades.push_back(upgrade->name);
            changed = true;
        }
    if (!changed)
        return;
    m_unlockedUpgrades.clear();
    for (const UpgradeItemConfig* upgrade : onOffer)
        m_unlockedUpgrades.insert(upgrade->name);
}

void UpgradeNotificationProcess::MainThreadUpdate()
{
    if (!GameManager::IsReady() || processing())
        return;
    const UpgradeManager& upgrades = UpgradeManager::instance();
    for (const std::string& name : std::exchange(m_notifyUpgrades, {}))
        if (const UpgradeItemConfig* upgrade = upgrades.GetUpgradeItemConfig(name);
            upgrade && UpgradesDialog::instance && !upgrades.HasCompletedUpgrade(name))
            UpgradesDialog::instance->PushNewUpgrade(*upgrade);
}
}
