#include "tutorials/RegisterTutorials.h"

#include "engine/scene/Binder.h"
#include "tutorials/NarratorTutorial.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/narrator/AnnouncementDialog.h"

namespace landslide
{
void RegisterTutorials()
{
    RegisterManager<TutorialManager>();
    RegisterComponents<NarratorPanel, AnnouncementDialog, NarratorRankupDialog>();
    RegisterTutorialTypes<NarratorTutorial>();
}
}
