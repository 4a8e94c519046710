/*
 * Drives the loading screen: a message, a progress bar and the start buttons. Whoever loads sets
 * the message, and subscribers to the static signal are handed the panel each frame so that they
 * can move the bar. Both start buttons end in UIManager hiding the start menu.
 */
#include "ui/shell/LoadingPanel.h"

#include "core/audio/AudioManager.h"
#include "core/diagnostics/BuildManifest.h"
#include "engine/Engine.h"
#include "engine/scene/Binder.h"
#include "session/settings/UserGameSettingsManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
void LoadingPanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, Logo, loadingText, buildVersionText, loadingBar, startButtonContainer);
    BIND_HANDLERS(binder, &LoadingPanel::OnStartClick, &LoadingPanel::OnStartMutedClick);
}

void LoadingPanel::Awake()
{
    buildVersionText.SetText("");
    loadingBar.SetValue(0);
    ToggleStartButtonContainer(false);
}

void LoadingPanel::Start()
{
    buildVersionText.SetText(BuildManifest::GetInfoText());
    AdjustLogoForTablets();
}

void LoadingPanel::AdjustLogoForTablets()
{
    constexpr float TABLET_ASPECT = 0.75f;
    // The comparison is exact: a stage of 1536 by 2048 gives 0.75 and moves the logo, while any
    // other ratio, however near, keeps the template's layout.
    if (const Vector2 stage = Engine::StageSize(); stage.x / stage.y != TABLET_ASPECT)
        return;
    Logo.SetPosition({Logo.position().x, LOGO_POS_Y});
    Logo.SetScale({LOGO_SCALE_X, LOGO_SCALE_Y});
}

void LoadingPanel::Update()
{
    if (!loadingBar)
        return;
    loadingBar.SetActive(OnUpdateProgressBar.HasSubscribers());
    OnUpdateProgressBar(*this);
}

void LoadingPanel::SetLoadingText(std::string_view key, const Replacements& replacements)
{
    loadingText.SetText(
        LocalizationManager::instance().GetPrefixedText(key, LocalizationPrefix::LOADING_MESSAGE, replacements));
    // Each new message starts its bar from empty.
    loadingBar.SetValue(0);
}

void LoadingPanel::ToggleStartButtonContainer(bool enabled)
{
    // The message is cleared whether the buttons are shown or hidden, so a text meant to stay has
    // to be set after this call.
    startButtonContainer.SetActive(enabled);
    loadingText.SetText("");
}

void LoadingPanel::OnStartClick()
{
    UIManager::instance().HideStartMenu();
}

void LoadingPanel::OnStartMutedClick()
{
    // The mute is written to the settings and also applied to the audio manager, before the menu
    // goes.
    UserGameSettingsManager::instance().SetMuteBGM(true);
    UserGameSettingsManager::instance().SetMuteSFX(true);
    AudioManager::instance().MuteBGM(true);
    AudioManager::instance().MuteSFX(true);
    OnStartClick();
}
}
