/*
 * Reads and writes the settings in the user's stored model. The model may be missing: reads then
 * give 0 or false, and writes are dropped without a word.
 */
#include "session/settings/UserGameSettingsManager.h"

#include "session/user/UserManager.h"

namespace landslide
{
GameSettingsModel* UserGameSettingsManager::GetGameSettings(GameMode gameMode) const
{
    return UserManager::instance().Store(&UserModel::gameSettings, gameMode);
}

int UserGameSettingsManager::buyAmountIndex() const
{
    const GameSettingsModel* settings = GetGameSettings();
    return settings ? settings->buyAmountIndex : 0;
}

void UserGameSettingsManager::SetBuyAmountIndex(int index)
{
    if (GameSettingsModel* settings = GetGameSettings())
        settings->buyAmountIndex = index;
}

bool UserGameSettingsManager::Read(bool GameSettingsModel::* setting) const
{
    const GameSettingsModel* settings = GetGameSettings(GameMode::Default);
    // Without a model this is false for each switch, even for disableSwipe, which is true in a
    // fresh model.
    return settings && settings->*setting;
}

void UserGameSettingsManager::Write(bool GameSettingsModel::* setting, bool value)
{
    // The default mode is named outright, so a switch changed during a live event still lands in
    // the main model.
    if (GameSettingsModel* settings = GetGameSettings(GameMode::Default))
        settings->*setting = value;
}
}
