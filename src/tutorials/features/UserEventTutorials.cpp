#include "tutorials/features/UserEventTutorials.h"

#include "liveops/events/UserEventManager.h"
#include "politics/candidate/CandidateManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialsConfig.h"

namespace landslide
{
Task UserEventTutorial::Initialize()
{
    initialized = true;
    const std::string world = UserEventManager::instance().GetActivatedTemplateName();
    if (world.empty())
        co_return OnFinished(false);
    DisplayNarratorDialog(
        config->name == TutorialName::USER_EVENT_INTRO
            ? fmt::format("ftue_event_intro_{}_{}", world, CandidateManager::instance().GetAlignment())
            : "ftue_event_complete_" + world);
}
}
