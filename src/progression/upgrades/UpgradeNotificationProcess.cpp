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

// The first scan reports too: an upgrade may have unlocked since the page was built, by time away for one.
void UpgradeNotificationProcess::BackgroundThreadUpdate()
{
    if (GameManager::IsReady())
    {
        std::set<std::string> onOffer;
        for (const UpgradeItemConfig* upgrade : UpgradeManager::instance().GetPurchasableUpgradeItemConfigs())
            if (onOffer.insert(upgrade->name); !m_unlockedUpgrades.contains(upgrade->name))
                m_notifyUpgrades.push_back(upgrade->name);
        m_unlockedUpgrades = std::move(onOffer);
    }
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
