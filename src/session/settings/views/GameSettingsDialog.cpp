/*
 * Shows the settings dialog and applies each toggle as it is clicked. A handler flips the stored
 * value, passes the change on where something else has to follow, and then redraws the rows from
 * the stored settings. The rows therefore show what was stored and not what was clicked.
 */
#include "session/settings/views/GameSettingsDialog.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Binder.h"
#include "progression/upgrades/views/UpgradeGridItem.h"
#include "session/backend/PlayFabManager.h"
#include "session/settings/UserGameSettingsManager.h"

namespace landslide
{
namespace
{
UserGameSettingsManager& Settings()
{
    return UserGameSettingsManager::instance();
}
}

void GameSettingsDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, bgmBtn, sfxBtn, scientificNotationBtn, disableSwipeBtn, m_timeTravelInfo, m_playFabInfo);
    BIND_HANDLERS(binder, &GameSettingsDialog::OnMuteBGMToggle, &GameSettingsDialog::OnMuteSFXToggle,
                  &GameSettingsDialog::OnScientificNotationToggle, &GameSettingsDialog::OnDisableSwipeToggle);
}

void GameSettingsDialog::Start()
{
    BaseDialog::Start();
    RefreshRows();
    ShowTimeTravel();
    ShowPlayerId();
}

// Every row is worded so that "on" is a stored false.
void GameSettingsDialog::RefreshRows()
{
    // A stored muteBGM of false shows the music row as on.
    bgmBtn.SetOn(!Settings().muteBGM());
    sfxBtn.SetOn(!Settings().muteSFX());
    scientificNotationBtn.SetOn(!Settings().scientificNotation());
    disableSwipeBtn.SetOn(!Settings().disableSwipe());
}

void GameSettingsDialog::ShowTimeTravel()
{
    // Less than one second, or a negative duration, leaves the label blank.
    const int seconds = Saturate(TimeManager::instance().GetTimeTravelDuration());
    m_timeTravelInfo.SetText(seconds < 1 ? "" : "Time Travel: " + TimeUtil::FormatTime(seconds, 3, true));
}

void GameSettingsDialog::ShowPlayerId()
{
    const PlayFabManager& backend = PlayFabManager::instance();
    // There are two fallbacks: one text for a player who is not logged in, and another for a login
    // whose id is empty.
    std::string id = backend.IsClientLoggedIn() ? backend.playFabId : Localize("PlayFabNotLoggedIn");
    if (id.empty())
        id = Localize("PlayFabIdIsEmpty");
    m_playFabInfo.SetText(Localize("PlayFabInfo", {{"id", id}}));
}

void GameSettingsDialog::OnMuteBGMToggle()
{
    // The new value is worked out once, before anything changes, so the audio and the stored
    // setting get the same one. From a stored false, mute is true: the music is muted, true is
    // stored and the row turns off.
    const bool mute = !Settings().muteBGM();
    AudioManager::instance().MuteBGM(mute);
    Settings().SetMuteBGM(mute);
    RefreshRows();
}

void GameSettingsDialog::OnMuteSFXToggle()
{
    const bool mute = !Settings().muteSFX();
    AudioManager::instance().MuteSFX(mute);
    Settings().SetMuteSFX(mute);
    RefreshRows();
}

void GameSettingsDialog::OnScientificNotationToggle()
{
    Settings().SetScientificNotation(!Settings().scientificNotation());
    RefreshRows();
    // Upgrade rows that already exist have to be told of the change. Inactive ones are included,
    // or they could come back with the old number format.
    for (auto* row : Scene::FindComponents<UpgradeGridItem>(Search::IncludeInactive))
        row->OnScientificNotationChanged();
}

void GameSettingsDialog::OnDisableSwipeToggle()
{
    // Nothing is notified here; only the stored value and the row change.
    Settings().SetDisableSwipe(!Settings().disableSwipe());
    RefreshRows();
}
}
