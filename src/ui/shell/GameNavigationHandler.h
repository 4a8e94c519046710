#pragma once

#include "engine/scene/Component.h"

namespace landslide
{
// The handlers of the buttons that open the secondary screens. Any template may carry one.
class GameNavigationHandler : public Component
{
public:
    void OnTrophiesClick();
    void OnEventAchievementsClick();
    void OnNewsClick();
    void OnHelpClick();
    void OnInventoryClick();
    void OnInvestmentRankClick();
    void OnInboxClick();
    void OnStatsClick();
    void OnGameSettingsClick();

private:
    void Bind(Binder& binder) override;
};
}
