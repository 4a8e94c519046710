/*
 * Gives the game typed access to the player's settings. The switches share one private Read and
 * one Write, which take a pointer to the member, so a new switch needs only a field in the model
 * and two short accessors.
 */
#pragma once

#include "core/lifecycle/GameMode.h"
#include "core/lifecycle/ServiceSingleton.h"
#include "session/settings/GameSettingsModel.h"

namespace landslide
{
// The player's settings, which travel with the save. Only the buy amount follows a live event's own model.
class UserGameSettingsManager : public ServiceSingleton<UserGameSettingsManager>
{
public:
    // The result can be null and must be checked. The buy amount uses the default argument, None,
    // while the switches pass Default.
    GameSettingsModel* GetGameSettings(GameMode gameMode = GameMode::None) const;

    int buyAmountIndex() const;
    void SetBuyAmountIndex(int index);
    bool scientificNotation() const { return Read(&GameSettingsModel::scientificNotation); }
    void SetScientificNotation(bool value) { Write(&GameSettingsModel::scientificNotation, value); }
    bool muteBGM() const { return Read(&GameSettingsModel::muteBGM); }
    void SetMuteBGM(bool value) { Write(&GameSettingsModel::muteBGM, value); }
    bool muteSFX() const { return Read(&GameSettingsModel::muteSFX); }
    void SetMuteSFX(bool value) { Write(&GameSettingsModel::muteSFX, value); }
    bool disableSwipe() const { return Read(&GameSettingsModel::disableSwipe); }
    void SetDisableSwipe(bool value) { Write(&GameSettingsModel::disableSwipe, value); }

private:
    // The member pointer picks the field, so the null check and the choice of mode are written
    // only once.
    bool Read(bool GameSettingsModel::* setting) const;
    void Write(bool GameSettingsModel::* setting, bool value);
};
}
