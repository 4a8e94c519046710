/*
 * Takes the screen from loading to play and back. PreInitialize raises the loading panel and
 * empties the dialogs; Initialize switches the parts on, fills the grid and then the container,
 * and lowers the panel. Both spread their work over frames, so one must be awaited before the
 * other starts. A reset or a change of mode runs the same pair.
 */
#include "ui/shell/UIManager.h"

#include "core/diagnostics/SystemInfoHelper.h"
#include "engine/Engine.h"
#include "engine/scene/Binder.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogContainer.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/FeatureHUDButtonsPanel.h"
#include "ui/shell/LoadingPanel.h"
#include "ui/shell/PointsPanel.h"

namespace landslide
{
namespace
{
void SetFeatureButtonsActive(bool active)
{
    if (FeatureHUDButtonsPanel::instance)
        FeatureHUDButtonsPanel::instance->view().SetActive(active);
}
}

// The root's own type decides once it is registered, and the engine's options before that.
bool UIManager::IsMobile()
{
    return m_instance ? m_instance->uiType == UIType::Mobile : Engine::Options().layout == ScreenLayout::Mobile;
}

void UIManager::ShowLoadingText(std::string_view key, const Replacements& replacements)
{
    if (m_instance)
        m_instance->SetLoadingText(key, replacements);
}

void UIManager::Bind(Binder& binder)
{
    BIND_PARTS(binder, topBufferContainer, bottomBufferContainer, topPanelImage, gameAreaContainer, loadingPanel,
               enableOnFinish, dialogGrid, dialogContainer, candidateTapPanel);
    BIND_VALUES(binder, uiType);
}

void UIManager::Awake()
{
    // The layout is tested before the instance, so that a root for the wrong layout does not
    // register. A Web root under the Mobile layout gives true != false and is destroyed.
    if ((uiType == UIType::Web) != (Engine::Options().layout == ScreenLayout::Web))
        object().Destroy();
    else if (m_instance)
        Log::Warning("Multiple UIManagers detected.");
    else
        m_instance = this;
    MakeRoomForNotch();
}

// The template keeps the game area between whichever spacers are shown.
void UIManager::MakeRoomForNotch()
{
    const bool notched = SystemInfoHelper::IsNotched();
    for (const auto& [part, name] : {std::pair(topBufferContainer, "Top Buffer"),
                                     {bottomBufferContainer, "Bottom Buffer"},
                                     {gameAreaContainer, "Game Area"}})
        if (!part)
            Log::Warning("{} Container is null.", name);
    // A notched screen gets the two spacers in place of the top panel image.
    topBufferContainer.SetActive(notched);
    bottomBufferContainer.SetActive(notched);
    topPanelImage.SetActive(!notched);
}

Task UIManager::PreInitialize()
{
    // The loading panel goes up first, so that the player does not watch the screen being emptied.
    ShowLoadingPanel();
    SetFeatureButtonsActive(false);
    for (const Widget& part : enableOnFinish)
        part.SetActive(false);
    if (dialogGrid)
        dialogGrid->UnPopulate();
    if (dialogContainer)
        dialogContainer->UnPopulate();
    if (PointsPanel::instance)
        PointsPanel::instance->ReinitializeAdButton();
    co_await NextFrame();
}

Task UIManager::PreReset()
{
    // Must be cleared, or the Initialize that follows would warn and return without filling
    // anything.
    initialized = false;
    co_await PreInitialize();
}

Task UIManager::Initialize()
{
    if (initialized)
    {
        Log::Warning("{} is already initialized.", GetTypeName());
        co_return;
    }
    co_await EnableObjects();
    if (dialogGrid)
        co_await dialogGrid->Populate();
    else
        Log::Error("dialogGrid is null");
    // The container is optional and is skipped in silence, while a missing grid is logged as an
    // error.
    if (dialogContainer)
        co_await dialogContainer->Populate();
    HideLoadingPanel();
    initialized = true;
    // Started but not awaited, so Initialize ends without waiting for the game to become ready.
    StartTask(ShowFeatureButtonsWhenReady());
}

Task UIManager::EnableObjects()
{
    for (const Widget& part : enableOnFinish)
    {
        if (!part)
            continue;
        part.SetActive(true);
        // One part a frame spreads the cost of waking them. Empty entries take no frame: four
        // entries with one empty take three.
        co_await NextFrame();
    }
}

// Any sooner, and their first refresh would hide them all for a second.
Task UIManager::ShowFeatureButtonsWhenReady()
{
    co_await Until(&GameManager::IsReady);
    SetFeatureButtonsActive(true);
}

void UIManager::SetLoadingPanelActive(bool active)
{
    if (loadingPanel)
        loadingPanel->view().SetActive(active);
    else
        Log::Error("loadingPanel is null");
}

void UIManager::ShowStartMenu()
{
    // Without a start button the game must not be told to wait, since the player would have
    // nothing to press.
    if (!loadingPanel || !loadingPanel->startButtonContainer)
        return;
    ShowLoadingPanel();
    loadingPanel->ToggleStartButtonContainer(true);
    GameManager::instance().waitingForStart = true;
}

void UIManager::HideStartMenu()
{
    // The button container is not required here, so the wait can be ended without it.
    if (!loadingPanel)
        return;
    HideLoadingPanel();
    loadingPanel->ToggleStartButtonContainer(false);
    GameManager::instance().waitingForStart = false;
}

void UIManager::SetLoadingText(std::string_view key, const Replacements& replacements)
{
    if (loadingPanel)
        loadingPanel->SetLoadingText(key, replacements);
}

bool UIManager::IsDialogDisplayedInGrid(const BaseDialog* dialog) const
{
    return dialogGrid && dialogGrid->IsSelectedDialog(dialog);
}
}
