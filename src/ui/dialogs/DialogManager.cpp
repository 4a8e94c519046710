/*
 * Makes dialogs from templates, keeps them in one list for panels and one for popups, and shows
 * the head of each. Stacking a dialog creates it hidden, queues it, hides what is no longer a head
 * and raises a flag; LateUpdate then shows the heads, so the caller has the rest of the frame to
 * populate the new dialog. Closing goes the other way: OnDialogClose takes the dialog off its list
 * and shows the next head at once. The lists hold references that turn null when a dialog is
 * destroyed, so every walk has to allow for null entries.
 */
#include "ui/dialogs/DialogManager.h"

#include "core/assets/ArchetypeManager.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Binder.h"
#include "ui/UIUtil.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
bool HasChildren(const Widget& container)
{
    return container && container->ChildCount() > 0;
}

BaseDialog* DialogOfType(const Widget& view, const std::string& type)
{
    // The name has to match exactly: a component of a class derived from the wanted one is passed
    // over.
    for (Component* component : view->components())
        if (component->GetTypeName() == type)
            return dynamic_cast<BaseDialog*>(component);
    return nullptr;
}
}

void DialogManager::Bind(Binder& binder)
{
    BIND_PARTS(binder, m_dialogPanel, dialogPanelsContainer, dialogPopupsContainer, canvasGroupPopups,
               canvasGroupPanels);
    BIND_HANDLERS(binder, &DialogManager::OnDialogPanelClick);
}

void DialogManager::Awake()
{
    if (!m_dialogPanel)
        Log::Error("Dialog panel is null. DIALOGS WILL NOT WORK!");
    if (!dialogPanelsContainer)
        Log::Error("Dialog container is null. DIALOGS WILL NOT WORK!");
    SetDialogPanelActive(false);
    OnDialogQueued.Add(this, &DialogManager::EnableRefreshDialogOnLateUpdate);
    // The handler holds a Ref and not a bare pointer, since it may be called after the manager is
    // gone; it then answers with an empty window.
    Keyboard::frontWindow = [manager = Ref<DialogManager>(this)]
    { return manager ? manager->FrontWindow() : Keyboard::FrontWindow(); };
}

// The dialog in front, or with none the whole interface that the manager stands in.
Keyboard::FrontWindow DialogManager::FrontWindow() const
{
    if (const BaseDialog* dialog = TryGetActiveDialog())
        return {dialog->dialogRoot(), dialog->DefaultButton()};
    SceneObject* root = &object();
    while (root->parent())
        root = root->parent();
    return {Widget(root), {}};
}

void DialogManager::LateUpdate()
{
    // Cleared first: a dialog may open another as it is shown.
    if (std::exchange(canRefreshOnLateUpdate, false))
        RefreshActiveDialogInHierarchy();
    // The last dialog may have been destroyed without closing.
    else if (!HasActiveDialog())
        SetDialogPanelActive(false);
}

// What comes back is already queued but still hidden, and has to be populated before LateUpdate of
// the same frame shows it.
BaseDialog* DialogManager::StackDialogNamed(const std::string& dialogType)
{
    BaseDialog* dialog = TryInstantiateAndQueueDialog(dialogType);
    if (!dialog)
        Log::Warning("Unable to add new dialog to queue");
    return dialog;
}

BaseDialog* DialogManager::TryInstantiateAndQueueDialog(const std::string& dialogType)
{
    BaseDialog* dialog = TryInstanceNewDialog(dialogType);
    if (!dialog)
    {
        Log::Warning("Unable to create dialog instance for '{}' type", dialogType);
        return nullptr;
    }
    // The panel goes up before the dialog is queued, while the dialog itself waits for the refresh
    // that OnDialogQueued asks for.
    SetDialogPanelActive(true);
    TryAddDialogToQueue(dialog);
    TryHideAllDialogsWithoutPriority();
    OnDialogQueued();
    return dialog;
}

BaseDialog* DialogManager::TryInstanceNewDialog(const std::string& dialogType)
{
    const Template source = GetDialogTemplate(dialogType);
    if (!source)
    {
        Log::Warning("Unable to create a new dialog instance. The template of {} is missing.", dialogType);
        return nullptr;
    }
    // Whether it is a panel or a popup is known only from the created component, so each dialog
    // starts among the panels and Place moves it.
    const Widget created = UIUtil::AddChild(dialogPanelsContainer, source);
    AudioManager::instance().Play("menu_open", false);
    BaseDialog* dialog = created ? DialogOfType(created, dialogType) : nullptr;
    if (!dialog)
    {
        Log::Warning("Unable to create a new dialog instance.Null dialog type. {}",
                     created ? "Unable to get BaseDialog component" : "Null dialog game object");
        // A view left behind would still be counted by HasActiveDialogObject.
        created.Destroy();
        return nullptr;
    }
    Place(*dialog);
    ClampSize(*dialog);
    // Hidden until the refresh, so that OnEnable of a dialog finds the values that Populate has
    // set.
    dialog->ForcedHide();
    return dialog;
}

void DialogManager::Place(BaseDialog& dialog) const
{
    const Widget& container = dialog.dialogType == DialogType::Popup ? dialogPopupsContainer : dialogPanelsContainer;
    UIUtil::AttachChild(container, dialog.view());
    if (!dialog.frameTemplate)
        return;
    if (auto* frame = UIUtil::AddChildComponent<BaseDialogFrame>(container, dialog.frameTemplate))
        frame->Populate(&dialog);
    else
        Log::Warning("Dialog frame resource was loaded but does not have a component of sub-class BaseDialogFrame.");
}

// A maximum of 0 means no limit. With a maxWidth of 800, a room 1200 wide sets the width to 800,
// while a room 600 wide leaves the dialog's own width alone. Popups too are measured against the
// container of the panels.
void DialogManager::ClampSize(const BaseDialog& dialog) const
{
    const Vector2 room = dialogPanelsContainer.size();
    if (dialog.maxWidth > 0 && room.x > dialog.maxWidth)
        dialog.dialogRoot().Set("width", dialog.maxWidth);
    if (dialog.maxHeight > 0 && room.y > dialog.maxHeight)
        dialog.dialogRoot().Set("height", dialog.maxHeight);
}

Template DialogManager::GetDialogTemplate(const std::string& typeName, bool suppressWarning)
{
    const ArchetypeManager& templates = ArchetypeManager::instance();
    // On a mobile screen "ConfirmDialog" is looked up as "ConfirmDialog@Mobile" first, then under
    // its plain name. The variant is optional, so its absence is never warned of.
    const Template variant = templates.GetArchetype(fmt::format("{}@{}", typeName, GetScreenType()), true);
    return variant ? variant : templates.GetArchetype(typeName, suppressWarning);
}

std::string_view DialogManager::GetScreenType()
{
    return UIManager::IsMobile() ? SCREEN_MOBILE : SCREEN_WEB;
}

DialogManager::Queue& DialogManager::QueueOf(DialogType type)
{
    // Destroyed dialogs are dropped on each access, so front() of a list that is not empty is a
    // dialog that still exists.
    Queue& queue = dialogQueueByType.at(static_cast<std::size_t>(type));
    std::erase_if(queue, [](const auto& dialog) { return !dialog; });
    return queue;
}

bool DialogManager::TryAddDialogToQueue(BaseDialog* dialog)
{
    if (!dialog)
    {
        Log::Warning("Unable to add dialog to the queue");
        return false;
    }
    Queue& queue = QueueOf(dialog->dialogType);
    // Panels A and then B give the list B, A, so the newest shows; popups A and then B give A, B,
    // so B waits until A is closed.
    queue.insert(dialog->dialogType == DialogType::Panel ? queue.begin() : queue.end(), dialog);
    return true;
}

bool DialogManager::TryHideAllDialogsWithoutPriority()
{
    // After this at most one panel and one popup can be showing. The walk uses a copy of the list,
    // so changes made meanwhile do not disturb it.
    for (const DialogType type : {DialogType::Popup, DialogType::Panel})
        for (const Queue queue = QueueOf(type); const auto& dialog : queue)
            if (dialog && dialog != queue.front())
                dialog->ForcedHide();
    if (!HasActiveDialog())
        SetDialogPanelActive(false);
    return true;
}

void DialogManager::RefreshActiveDialogInHierarchy()
{
    const bool shown = TryActiveQueuedDialogs();
    if (!shown)
        Log::Warning("Unable to active queued dialog");
    SetDialogPanelActive(shown);
}

bool DialogManager::TryActiveQueuedDialogs()
{
    if (!canvasGroupPanels || !canvasGroupPopups)
    {
        Log::Warning("Unable to active queued dialogs. Null canvas group reference");
        return false;
    }
    // Both heads are shown, the popup over the panel, because a panel stays visible under its
    // popup.
    for (const DialogType type : {DialogType::Panel, DialogType::Popup})
        if (BaseDialog* head = TryGetPriorityDialogByType(type))
            TryShowDialog(head);
    // While a popup is up, the group of the panels gives up input, and gets it back here once the
    // last popup has gone.
    canvasGroupPanels.SetBlocksInput(!TryGetPriorityDialogByType(DialogType::Popup));
    return HasActiveDialog();
}

bool DialogManager::TryShowDialog(BaseDialog* dialog)
{
    if (dialog)
        dialog->Show(false);
    else
        Log::Warning("Unable to show dialog. Null base dialog reference");
    return dialog != nullptr;
}

void DialogManager::OnDialogClose(BaseDialog* dialog)
{
    // The dialog must not be null, and it has to leave the list before the next head is looked
    // for, or it would be shown again.
    std::erase(QueueOf(dialog->dialogType), Ref<BaseDialog>(dialog));
    if (!TryActiveQueuedDialogs())
        SetDialogPanelActive(false);
}

BaseDialog* DialogManager::TryDequeueActiveDialogByType(DialogType type)
{
    BaseDialog* head = TryGetPriorityDialogByType(type);
    // Only the list changes: the dialog is neither closed nor hidden here, and the next in line
    // waits for a refresh. With an empty list the result is null.
    std::erase(QueueOf(type), Ref<BaseDialog>(head));
    return head;
}

void DialogManager::CloseActiveDialog()
{
    // Goes through the virtual click handler, so the dialog's own close callback runs as if the
    // player had pressed the button.
    if (BaseDialog* dialog = TryGetActiveDialog())
        dialog->OnCloseButtonClick();
}

void DialogManager::CloseAllActiveDialogs()
{
    // The active dialog is asked for anew in each round, so one that a close callback stacks is
    // closed as well.
    while (BaseDialog* dialog = TryGetActiveDialog())
    {
        dialog->OnCloseButtonClick();
        // One that refuses would be asked for ever.
        if (IsActiveDialog(dialog))
            return;
    }
}

// Each closes the head of its list, so each list goes in its own order.
void DialogManager::DismissAll()
{
    // Closing takes dialogs off the live list, hence the copy. The null check covers a dialog that
    // went away with an earlier one.
    for (const DialogType type : {DialogType::Popup, DialogType::Panel})
        for (const Queue queue = QueueOf(type); const auto& dialog : queue)
            if (dialog)
                dialog->Close();
}

void DialogManager::OnTapAnywhereToClose()
{
    // A dialog with forceClose set ignores taps beside it and has to be left through its own
    // buttons.
    if (BaseDialog* dialog = TryGetActiveDialog(); dialog && !dialog->forceClose)
        dialog->OnCloseButtonClick();
}

BaseDialog* DialogManager::TryGetActiveDialog() const
{
    BaseDialog* popup = TryGetPriorityDialogByType(DialogType::Popup);
    return popup ? popup : GetCurrentPanel();
}

BaseDialog* DialogManager::TryGetPriorityDialogByType(DialogType type) const
{
    // Being const, this cannot purge the list as QueueOf does, so it steps over dead entries: a
    // destroyed A followed by B gives B.
    for (const auto& dialog : dialogQueueByType.at(static_cast<std::size_t>(type)))
        if (dialog)
            return dialog.get();
    return nullptr;
}

bool DialogManager::Covers(const Widget& view) const
{
    const BaseDialog* dialog = TryGetActiveDialog();
    // False without a dialog or for a null view, and also for a view inside the active dialog.
    return dialog && view && !view->IsDescendantOf(*dialog->dialogRoot().object());
}

bool DialogManager::HasActiveDialogObject() const
{
    return HasChildren(dialogPanelsContainer) || HasActivePopup();
}

bool DialogManager::HasActivePopup() const
{
    return HasChildren(dialogPopupsContainer);
}
}
