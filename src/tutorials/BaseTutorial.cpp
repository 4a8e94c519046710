#include "tutorials/BaseTutorial.h"

#include "session/analytics/AnalyticsHelper.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialsConfig.h"

namespace landslide
{
Task BaseTutorial::Initialize()
{
    co_await NextFrame();
}

void BaseTutorial::OnFinished(bool track)
{
    if (track && config)
        AnalyticsHelper::TrackTutorialEvent(config->name, "finished", 1, true);
    TutorialManager::instance().FinishTutorial(this);
}

// Switched off at once, so that it neither starts nor updates in what is left of the frame.
void BaseTutorial::DestroyTutorial()
{
    object().SetActive(false);
    object().Destroy();
}
}
