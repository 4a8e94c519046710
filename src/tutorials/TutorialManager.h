#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "engine/json/Json.h"
#include "rules/prerequisites/Prerequisites.h"
#include "tutorials/TutorialName.h"

namespace landslide
{
class BaseTutorial;
class Widget;
struct TutorialConfig;
struct TutorialsConfig;

// Starts tutorials by name, and knows which run and which are finished.
class TutorialManager : public FeatureManager<TutorialManager>
{
public:
    static constexpr const char* SKIP_ALL_FLAG = "ftue_skip_all";
    static constexpr const char* FIRST_INFLUENCER = "mad_matt";
    static constexpr const char* POINTER_TOP_LEFT = "TutorialPointerTopLeft";
    static constexpr const char* POINTER_BOTTOM_RIGHT = "TutorialPointerBottomRight";
    static constexpr const char* POINTER_TAP_SCREEN = "TutorialPointerTapScreen";

    Task PreInitialize();
    Task Initialize();
    // Running tutorials outlast a retirement.
    Task Reset() = delete;

    // Null when nothing was started. Asking for one that runs starts it a second time.
    BaseTutorial* TryTriggerTutorial(std::string_view name);
    void FinishTutorial(BaseTutorial* tutorial);
    // Ends it unfinished, so that its moment starts it again.
    void DropTutorial(BaseTutorial* tutorial);
    void SkipAllTutorials();
    void DestroyAllActiveTutorials();

    const TutorialConfig* GetTutorialConfigByName(std::string_view name) const;
    const std::vector<TutorialConfig>* GetTutorialConfigs() const;
    const Prerequisites* GetPrereqs() const;

    // While this is false nothing starts, and everything counts as finished.
    bool IsEnabled() const;
    bool IsTutorialFinished(const TutorialConfig* tutorial) const;
    bool IsTutorialFinished(std::string_view name) const;
    bool IsFTUEFinished() const { return IsTutorialFinished(TutorialName::FTUE); }
    bool IsTutorialActive(std::string_view name) const;
    int GetActiveTutorialCount() const { return static_cast<int>(activeTutorials.size()); }
    bool IsAnyTutorialActive() const { return !activeTutorials.empty(); }
    int GetInitializedTutorialCount() const;
    bool IsAnyTutorialInitialized() const { return GetInitializedTutorialCount() > 0; }

    // Tells a player who taps a button that a lesson holds back why nothing happens.
    static void ExplainHeldButton(const Widget& button);

    bool GetTutorialFlag(const TutorialConfig& tutorial) const;
    void SetTutorialFlag(const TutorialConfig& tutorial, bool value);
    bool GetSkipAllFlag() const;
    void SetSkipAllFlag(bool value);

    std::shared_ptr<TutorialsConfig> config;
    StringMap<const TutorialConfig*> tutorialConfigsByName;
    std::vector<Ref<BaseTutorial>> activeTutorials;

private:
    bool HasConfig() const;
    BaseTutorial* CreateTutorial(const TutorialConfig& record);
};
}
