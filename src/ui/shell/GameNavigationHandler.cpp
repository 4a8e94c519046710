/*
 * Maps button clicks to dialogs. Bind registers the member functions as handlers, and each one
 * asks DialogManager for its own dialog. The component keeps no state, so several copies can exist
 * side by side.
 */
#include "ui/shell/GameNavigationHandler.h"

#include "core/lifecycle/GameManager.h"
#include "economy/investments/views/InvestmentRankDialogs.h"
#include "engine/scene/Binder.h"
#include "items/views/InventoryDialog.h"
#include "liveops/inbox/views/InboxDialog.h"
#include "liveops/news/views/GameNewsDialog.h"
#include "progression/trophies/views/TrophiesDialog.h"
#include "session/settings/views/GameSettingsDialog.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/help/GameHelpDialog.h"
#include "ui/help/StatsDialog.h"

namespace landslide
{
void GameNavigationHandler::Bind(Binder& binder)
{
    using Self = GameNavigationHandler;
    // Every click method of the class is listed here; a new one needs its entry too, since this is
    // where the binder learns of them.
    BIND_HANDLERS(binder, &Self::OnTrophiesClick, &Self::OnEventAchievementsClick, &Self::OnNewsClick,
                  &Self::OnHelpClick, &Self::OnInventoryClick, &Self::OnInvestmentRankClick, &Self::OnInboxClick,
                  &Self::OnStatsClick, &Self::OnGameSettingsClick);
}

void GameNavigationHandler::OnTrophiesClick()
{
    // The same button serves two lists: during an event it opens the event's achievements,
    // otherwise the career trophies.
    DialogManager::Open<TrophiesDialog>(GameManager::InEvent() ? TrophyType::USER_EVENT_ACHIEVEMENT
                                                               : TrophyType::TROPHY);
}

void GameNavigationHandler::OnEventAchievementsClick()
{
    // Unlike the trophies button, this one asks for the event list without checking whether an
    // event is running.
    DialogManager::Open<TrophiesDialog>(TrophyType::USER_EVENT_ACHIEVEMENT);
}

void GameNavigationHandler::OnNewsClick()
{
    DialogManager::Open<GameNewsDialog>();
}

void GameNavigationHandler::OnHelpClick()
{
    DialogManager::Open<GameHelpDialog>();
}

void GameNavigationHandler::OnInventoryClick()
{
    DialogManager::Open<InventoryDialog>();
}

void GameNavigationHandler::OnInvestmentRankClick()
{
    DialogManager::Open<InvestmentRankDialog>();
}

void GameNavigationHandler::OnInboxClick()
{
    DialogManager::Open<InboxDialog>();
}

void GameNavigationHandler::OnStatsClick()
{
    DialogManager::Open<StatsDialog>();
}

void GameNavigationHandler::OnGameSettingsClick()
{
    // Settings are stacked through the manager's instance, where the other handlers use the static
    // Open.
    DialogManager::instance().StackDialog<GameSettingsDialog>();
}
}
