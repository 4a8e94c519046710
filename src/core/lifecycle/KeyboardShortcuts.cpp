/*
 * Answers the back key and switches the FPS counter on and off. Awake subscribes the component to
 * Input::backPressed; from then on a press runs through a chain of candidates, and the first one
 * that has something to close ends it, so one press closes one thing at most.
 */
#include "core/lifecycle/KeyboardShortcuts.h"

#include "core/diagnostics/FPSCounter.h"
#include "core/localization/LocalizationManager.h"
#include "core/storage/LocalStorage.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "services/ServiceWindow.h"
#include "ui/dialogs/BackKeyButton.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/overlays/ToolTipManager.h"

namespace landslide
{
namespace
{
void ShowExitGameDialog()
{
    ConfirmDialog::Options options;
    options.titleText = Localize("ConfirmTitle_ExitGame");
    options.messageText = Localize("ConfirmMessage_ExitGame");
    options.acceptButtonCallback = &Engine::Quit;
    DialogHelper::DisplayFancyConfirm(options, NarratorState::idle, "");
}
}

void KeyboardShortcuts::ToggleFPSCounter()
{
    auto* counter = object().GetComponent<FPSCounter>();
    if (counter)
        counter->Destroy();
    else
        object().AddComponent<FPSCounter>();
    // The pointer still tells what was found before the switch, so a counter that was present
    // stores false and one just added stores true.
    LocalStorage::Set(LocalStorageConstants::FPS_COUNTER, counter == nullptr);
}

void KeyboardShortcuts::Awake()
{
    Input::backPressed.Add(this, &KeyboardShortcuts::OnEscapeKeyUp);
}

void KeyboardShortcuts::OnEscapeKeyUp()
try
{
    // These calls act as well as answer, so their order is the priority. While the game isn't
    // ready, a press gets no further than the service windows.
    if (ServiceWindow::CloseTopmost() || !GameManager::IsReady() || ToolTipManager::instance().HideShownToolTip())
        return;
    if (DialogManager::instance().HasActiveDialog())
        DialogManager::instance().CloseActiveDialog();
    else if (!BackKeyButton::PressTopmost())
        ShowExitGameDialog();
}
catch (const std::exception& error)
{
    Log::Warning("Exception with KeyboardShortcuts. Usually not a big deal: {}", error.what());
}
}
