#pragma once

#include "core/lifecycle/GameMode.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Signal.h"
#include "tutorials/BaseTutorial.h"
#include "tutorials/narrator/NarratorState.h"

namespace landslide
{
class AnnouncementDialog;

// A tutorial with steps of its own, which run only while the game is ready.
class ScriptedTutorial : public BaseTutorial
{
protected:
    Task Initialize() override;

    virtual void Begin() {}
    // Every frame.
    virtual void Refresh() {}
    // Undoes what it did to the screen, however it ends. Not called when the whole game goes down with it.
    virtual void CleanUp() {}

    bool ArePrereqsMet() const;
    // Warns when the record has none.
    bool HasNarratorStates() const;
    // The record's bubbles, with the texts <prefix>1, <prefix>2 and so on. Null when the record has no poses.
    AnnouncementDialog* SpeakSteps(std::string_view prefix, bool loop, Callback<> onClose) const;
    static AnnouncementDialog* Say(NarratorState pose, std::string_view key, Callback<> onClose = {},
                                   const Replacements& replacements = {});
    void GrantFirstReward(std::string_view receivedFlag, GameMode flagMode) const;

private:
    void Update() final;
    void OnDestroy() final;
};
}
