/*
 * Holds a lesson back until its delay has passed and its page is open, then queues the narrator's
 * bubbles in one dialog. The plain lesson finishes when that dialog closes. The pointer-guided one
 * ignores the closing and instead checks its goal every frame, keeping a pointer on the way to the
 * page and another on the button. Both share the waiting steps and the initialized flag, which
 * lets the frame updates begin.
 */
#include "tutorials/NarratorTutorial.h"

#include "core/assets/ArchetypeManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialsConfig.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/DialogGrid.h"

namespace landslide
{
namespace
{
constexpr float POLL_INTERVAL = 0.1f;

bool FlagAt(const std::vector<bool>& flags, std::size_t index)
{
    // A list shorter than the poses reads as false past its end.
    return index < flags.size() && flags[index];
}
}

// The speech is the whole lesson.
Task NarratorTutorial::Initialize()
{
    co_await WaitForItsMoment();
    GiveAgainIfCutShort(DisplayNarratorDialog());
}

Task NarratorTutorial::WaitForItsMoment()
{
    co_await WaitForDelay();
    // Set before the wait for the page, because the pointer-guided lesson's Update does nothing
    // until then. Set later, the pointer that leads to the page would not appear while the player
    // is still away from it.
    initialized = true;
    co_await WaitForSelectedDialog();
}

Task NarratorTutorial::WaitForDelay()
{
    if (config->delay > 0)
        co_await Seconds(config->delay);
}

Task NarratorTutorial::WaitForSelectedDialog()
{
    while (IsAwayFromSelectedDialog())
        co_await Seconds(POLL_INTERVAL);
}

bool NarratorTutorial::IsAwayFromSelectedDialog() const
{
    const std::string& page = config->selectedDialogName;
    return DialogGrid::instance && !page.empty() && !DialogGrid::instance->IsSelectedDialog(page);
}

AnnouncementDialog* NarratorTutorial::DisplayNarratorDialog(std::string_view localizationKey,
                                                            const Replacements& replacements)
{
    const std::vector<NarratorState>& states = config->uncleSamStates;
    if (states.empty())
    {
        Log::Warning("Narrator options are not set.");
        return nullptr;
    }
    const std::string_view key = localizationKey.empty() ? config->name : localizationKey;
    const auto text = [&](int bubble) { return Localize(fmt::format("{}_{}", key, bubble), replacements); };

    const Callback<> onClose{this, &NarratorTutorial::OnNarratorDialogClose};
    auto* speech = DialogManager::Open<AnnouncementDialog>(states.front(), text(1), false, true, onClose);
    for (int bubble = 2; speech && bubble <= config->uncleSamSteps; ++bubble)
    {
        // The last pose serves the bubbles beyond it: with 2 poses and 4 steps, bubbles 2, 3 and 4
        // all use index 1. The loop and idle flags follow the same index.
        const std::size_t index = std::min<std::size_t>(bubble - 1, states.size() - 1);
        speech->Queue(states[index], text(bubble), "", FlagAt(config->loop, index), FlagAt(config->attachIdle, index));
    }
    return speech;
}

void NarratorTutorial::OnNarratorDialogClose()
{
    OnFinished(true);
}

Task PointerGuidedNarratorTutorial::Initialize()
{
    // A goal met before the lesson began finishes it untracked and without a speech.
    if (CheckIsFinished())
        co_return OnFinished(false);
    while (!CheckCanInitalize())
        co_await Seconds(POLL_INTERVAL);
    // Its goal, not its speech, ends it.
    co_await WaitForItsMoment();
    DisplayNarratorDialog();
}

void PointerGuidedNarratorTutorial::Update()
{
    if (!initialized || !GameManager::IsReady())
        return;
    if (CheckIsFinished())
        return OnFinished(true);
    RefreshNavPointer();
    RefreshButtonPointer();
}

void PointerGuidedNarratorTutorial::OnDestroy()
{
    // The pointers are children of their targets, not of this tutorial, and would otherwise stay
    // on screen after it.
    DestroyNavPointer();
    DestroyButtonPointer();
}

Widget PointerGuidedNarratorTutorial::CreatePointer(std::string_view name, const Widget& target)
{
    return UIUtil::AddChild(target, ArchetypeManager::instance().GetArchetype(name));
}

void PointerGuidedNarratorTutorial::RefreshNavPointer()
{
    const Widget target = GetNavPointerTarget();
    // Goes away once the page is open. A record that names no page never gets this pointer.
    if (!target || !IsAwayFromSelectedDialog())
        return DestroyNavPointer();
    if (!m_navPointer)
        m_navPointer = CreatePointer(TutorialManager::POINTER_TOP_LEFT, target);
    m_navPointer.SetActive(true);
}

void PointerGuidedNarratorTutorial::RefreshButtonPointer()
{
    const Widget target = GetButtonPointerTarget();
    if (!target)
        return DestroyButtonPointer();
    if (!m_buttonPointer)
    {
        m_buttonPointer = CreatePointer(TutorialManager::POINTER_BOTTOM_RIGHT, target);
        m_buttonPointer.SetScale(GetButtonPointerScale());
    }
    m_buttonPointer.SetActive(true);
}
}
