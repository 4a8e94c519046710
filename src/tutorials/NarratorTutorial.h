#pragma once

#include "core/localization/LocalizationManager.h"
#include "engine/widgets/Widget.h"
#include "tutorials/BaseTutorial.h"

namespace landslide
{
class AnnouncementDialog;

// The narrator speaks the texts <name>_1, <name>_2 and so on; it ends when the speech is closed.
class NarratorTutorial : public BaseTutorial
{
public:
    // An empty key means the record's name. Null when nothing could be said.
    AnnouncementDialog* DisplayNarratorDialog(std::string_view localizationKey = "",
                                              const Replacements& replacements = {});

protected:
    Task Initialize() override;
    // Once the speech has been heard out.
    virtual void OnNarratorDialogClose();

    // The delay, then the page.
    Task WaitForItsMoment();
    Task WaitForDelay();
    Task WaitForSelectedDialog();
    // False when the record names no page.
    bool IsAwayFromSelectedDialog() const;
};

// Waits for its moment, speaks, and points the way to a page and a button until its goal is met.
class PointerGuidedNarratorTutorial : public NarratorTutorial
{
protected:
    Task Initialize() override;
    void OnNarratorDialogClose() override {}
    void Update() override;
    void OnDestroy() override;

    virtual bool CheckCanInitalize() { return false; }
    virtual bool CheckIsFinished() { return false; }
    // Each is asked every frame, but a pointer stays where it was made until there is no target.
    virtual Widget GetNavPointerTarget() { return {}; }
    virtual Widget GetButtonPointerTarget() { return {}; }
    virtual Vector2 GetButtonPointerScale() { return {1, 1}; }

    void RefreshNavPointer();
    void RefreshButtonPointer();
    void DestroyNavPointer() { std::exchange(m_navPointer, {}).Destroy(); }
    void DestroyButtonPointer() { std::exchange(m_buttonPointer, {}).Destroy(); }

    // The pointer of that template, on the target.
    static Widget CreatePointer(std::string_view name, const Widget& target);

    Widget m_navPointer;
    Widget m_buttonPointer;
};
}
