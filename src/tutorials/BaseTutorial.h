#pragma once

#include "engine/base/Registry.h"
#include "engine/scene/Component.h"

#include <memory>

namespace landslide
{
class AnnouncementDialog;
struct TutorialConfig;

// One running tutorial. It lives on an object of its own under the manager, and its tasks end with it.
class BaseTutorial : public Component
{
public:
    void Populate(const TutorialConfig* record) { config = record; }
    // Leaves the completion flag alone.
    void DestroyTutorial();

    const TutorialConfig* config = nullptr;
    bool initialized = false;

protected:
    // Runs from the tutorial's first frame.
    virtual Task Initialize();
    virtual void OnFinished(bool track);
    // For a speech that the lesson goes on from, or ends with. Cut short, by the back key or a restart, it leaves the
    // lesson unfinished, so that its next moment gives it again. Gives the speech back; null passes.
    AnnouncementDialog* GiveAgainIfCutShort(AnnouncementDialog* speech);

private:
    void Start() override { StartTask(Initialize()); }
};

struct TutorialFactory
{
    std::unique_ptr<Component> (*create)();
};

// Lets a record's `typeName` name these classes.
template<std::derived_from<BaseTutorial>... T>
void RegisterTutorialTypes()
{
    (Registry<TutorialFactory>::Add(TypeName<T>(), {[] { return std::unique_ptr<Component>(new T()); }}), ...);
}
}
