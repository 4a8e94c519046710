#include "tutorials/BaseTutorial.h"

#include "session/analytics/AnalyticsHelper.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialsConfig.h"
#include "tutorials/narrator/AnnouncementDialog.h"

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

AnnouncementDialog* BaseTutorial::GiveAgainIfCutShort(AnnouncementDialog* speech)
{
    if (speech)
        speech->onCutShort = {this, [this] { TutorialManager::instance().DropTutorial(this); }};
    return speech;
}

// Switched off at once, so that it neither starts nor updates in what is left of the frame.
void BaseTutorial::DestroyTutorial()
{
    object().SetActive(false);
    object().Destroy();
}
}
