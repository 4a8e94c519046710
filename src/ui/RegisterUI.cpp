/*
 * Registers the user interface's two configs, its managers and its scene components, each named by
 * its type as a template argument, so that a class removed or renamed breaks the build here
 * instead of going unnoticed until run time.
 */
#include "ui/RegisterUI.h"

#include "core/config/ConfigManager.h"
#include "engine/scene/Binder.h"
#include "session/settings/views/GameSettingsDialog.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/BackKeyButton.h"
#include "ui/dialogs/DialogContainer.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/FancyDialogs.h"
#include "ui/dots/MoreNotificationDots.h"
#include "ui/effects/PFXManager.h"
#include "ui/help/GameHelpDialog.h"
#include "ui/help/GameHelpManager.h"
#include "ui/help/StatsDialog.h"
#include "ui/more/MoreDialog.h"
#include "ui/overlays/ToasterManager.h"
#include "ui/overlays/ToolTipManager.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/FeatureHUDButtonsPanel.h"
#include "ui/shell/GameNavigationHandler.h"
#include "ui/shell/LoadingPanel.h"
#include "ui/shell/NavigationPanel.h"
#include "ui/shell/PointsPanel.h"
#include "ui/shell/ResourcesPanel.h"
#include "ui/shell/UIManager.h"
#include "ui/widgets/AnimatedWidgets.h"
#include "ui/widgets/HideScrollbarWhenInactive.h"
#include "ui/widgets/ProgressBarBehaviour.h"
#include "ui/widgets/UIFlyUp.h"
#include "ui/widgets/UITheme.h"

namespace landslide
{
void RegisterUI()
{
    // Each config type is registered together with two strings, PFXConfig with "pfx" and
    // GameHelpConfig with "game_help" as the second. The compiler checks the type but not the
    // strings, so a mistyped name still builds.
    RegisterConfig<PFXConfig>("config", "pfx");
    RegisterConfig<GameHelpConfig>("config", "game_help");
    // UIManager is registered here and again as a component below, while GameHelpManager and
    // PFXManager appear in this call alone. A new manager may thus belong in one list or in both.
    RegisterManagers<UIManager, GameHelpManager, PFXManager>();
    RegisterComponents<UIManager, LoadingPanel, DialogGrid, DialogGridItem, UIScrollRectSnap, DialogContainer>();
    RegisterComponents<NavigationPanel, NavigationGridItem, GameNavigationHandler>();
    RegisterComponents<PointsPanel, FeatureHUDButtonsPanel>();
    RegisterComponents<ResourcesPanel>();
    RegisterComponents<MoreDialog, MoreNotificationDot, BrimwellButtonNotificationDot>();
    // DialogManager is listed as a component and not among the managers above, as are
    // ToolTipManager and ToasterManager further down.
    RegisterComponents<DialogManager, BaseDialog, BaseDialogFrame, AlertDialog, ConfirmDialog, BackKeyButton>();
    RegisterComponents<FancyAlertDialog, FancyConfirmDialog, FancyConfirmAdDialog, FancyConfirmWelcomeBackDialog>();
    RegisterComponents<GameHelpDialog, StatsDialog, GameSettingsDialog>();
    RegisterComponents<ToolTipManager, ToolTipWindow, ToolTipTrigger, ToasterManager, ToasterWindow>();
    RegisterComponents<IconAndLabelBehaviour, ProgressBarBehaviour, UIFlyUp, HideScrollbarWhenInactive>();
    RegisterComponents<UITheme, UITheme_Sprites, OverrideUIThemeWhenButtonIsNotInteractable>();
    RegisterComponents<BounceAnimation, BounceTextColor, ButtonShimmer, Button_Fix, PressEventTrigger, BarScroll>();
    RegisterComponents<IndeterminateSpinner, VaultItemAppearAnimation>();
    RegisterComponents<AnimatorClipOverrides, OnButtonPress, AnimatorSpriteColorChange>();
}
}
