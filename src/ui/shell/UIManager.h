#pragma once

#include "core/localization/LocalizationManager.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
class BaseDialog;
class DialogContainer;
class DialogGrid;
class LoadingPanel;

enum class UIType
{
    Web,
    Mobile,
};
BOOST_DESCRIBE_ENUM(UIType, Web, Mobile)

// The root of the screen. The boot creates it, and drives it through the phases like a manager.
class UIManager : public Component
{
public:
    // Throws while there is no root.
    static UIManager& instance() { return *m_instance; }
    static UIManager* existing() { return m_instance.get(); }
    // Also answers before there is a root.
    static bool IsMobile();
    // Shows the text when there is a root.
    static void ShowLoadingText(std::string_view key, const Replacements& replacements = {});

    Task PreInitialize();
    Task Initialize();
    Task PreReset();
    Task Reset() { return Initialize(); }
    Task PreSwitchMode() { return PreReset(); }
    Task SwitchMode() { return Initialize(); }

    void ShowLoadingPanel() { SetLoadingPanelActive(true); }
    void HideLoadingPanel() { SetLoadingPanelActive(false); }
    void ShowStartMenu();
    void HideStartMenu();
    void SetLoadingText(std::string_view key, const Replacements& replacements = {});
    bool IsDialogDisplayedInGrid(const BaseDialog* dialog) const;

    Widget topBufferContainer;
    Widget bottomBufferContainer;
    Widget topPanelImage;
    Widget gameAreaContainer;
    UIType uiType = UIType::Mobile;
    Ref<LoadingPanel> loadingPanel;
    std::vector<Widget> enableOnFinish;
    Ref<DialogGrid> dialogGrid;
    Ref<DialogContainer> dialogContainer;
    Widget candidateTapPanel;
    bool initialized = false;

private:
    void Bind(Binder& binder) override;
    void Awake() override;

    void MakeRoomForNotch();
    void SetLoadingPanelActive(bool active);
    Task EnableObjects();
    Task ShowFeatureButtonsWhenReady();

    static inline Ref<UIManager> m_instance;
};
}
