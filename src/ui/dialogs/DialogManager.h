#pragma once

#include "core/lifecycle/ServiceSingleton.h"
#include "engine/input/Keyboard.h"
#include "ui/dialogs/BaseDialog.h"

#include <array>

namespace landslide
{
// Opens dialogs by type and decides which show: the newest panel, and above it the oldest popup.
class DialogManager : public ServiceSingleton<DialogManager>
{
public:
    static constexpr std::string_view SCREEN_MOBILE = "Mobile";
    static constexpr std::string_view SCREEN_WEB = "Web";

    // The dialog comes back inactive, to be populated; it shows at the end of the frame. Null when it cannot be made.
    template<std::derived_from<BaseDialog> T>
    T* StackDialog(bool /*hideCurrentDialog*/ = false)
    {
        return static_cast<T*>(StackDialogNamed(TypeName<T>()));
    }

    // Stacks a dialog and hands the arguments to its Populate.
    template<std::derived_from<BaseDialog> T, class... Args>
    static T* Open(Args&&... args)
    {
        T* dialog = instance().StackDialog<T>();
        if (dialog)
            dialog->Populate(std::forward<Args>(args)...);
        return dialog;
    }

    BaseDialog* TryInstantiateAndQueueDialog(const std::string& dialogType);
    BaseDialog* TryInstanceNewDialog(const std::string& dialogType);
    static Template GetDialogTemplate(const std::string& typeName, bool suppressWarning = false);
    static std::string_view GetScreenType();
    bool TryAddDialogToQueue(BaseDialog* dialog);
    bool TryHideAllDialogsWithoutPriority();
    void EnableRefreshDialogOnLateUpdate() { canRefreshOnLateUpdate = true; }

    bool TryActiveQueuedDialogs();
    bool TryShowDialog(BaseDialog* dialog);
    void RefreshActiveDialogInHierarchy();
    void OnDialogClose(BaseDialog* dialog);
    BaseDialog* TryDequeueActiveDialogByType(DialogType type);
    void CloseActiveDialog();
    void CloseAllActiveDialogs();
    // Every dialog, without its callbacks, as when the game stops: what they show, tell or ask of is dropped with it.
    void DismissAll();
    void OnTapAnywhereToClose();
    void OnDialogPanelClick() { OnTapAnywhereToClose(); }
    void SetDialogPanelActive(bool value) { m_dialogPanel.SetActive(value); }

    // The first popup or, without one, the top panel.
    BaseDialog* TryGetActiveDialog() const;
    BaseDialog* TryGetCurrentDialog() const { return TryGetActiveDialog(); }
    bool HasActiveDialog() const { return TryGetActiveDialog() != nullptr; }
    bool IsActiveDialog(const BaseDialog* baseDialog) const { return baseDialog && baseDialog == TryGetActiveDialog(); }
    BaseDialog* TryGetPriorityDialogByType(DialogType type) const;
    // A dialog is open, and the view is not in the one that takes input: the dimmer or the dialog lies over it.
    bool Covers(const Widget& view) const;
    BaseDialog* GetCurrentPanel() const { return TryGetPriorityDialogByType(DialogType::Panel); }
    // These two count views: also those that wait, and those closed in this frame.
    bool HasActiveDialogObject() const;
    bool HasActivePopup() const;
    Keyboard::FrontWindow FrontWindow() const;

    Signal<> OnDialogQueued;
    Widget dialogPanelsContainer;
    Widget dialogPopupsContainer;
    Widget canvasGroupPopups;
    Widget canvasGroupPanels;
    bool canRefreshOnLateUpdate = false;

private:
    using Queue = std::vector<Ref<BaseDialog>>;

    void Bind(Binder& binder) override;
    void Awake() override;
    void LateUpdate() override;

    BaseDialog* StackDialogNamed(const std::string& dialogType);
    void Place(BaseDialog& dialog) const;
    void ClampSize(const BaseDialog& dialog) const;
    Queue& QueueOf(DialogType type);

    Widget m_dialogPanel;
    std::array<Queue, 2> dialogQueueByType;
};
}
