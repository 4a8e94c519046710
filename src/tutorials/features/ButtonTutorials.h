#pragma once

#include "tutorials/NarratorTutorial.h"
#include "tutorials/ScriptedTutorial.h"
#include "tutorials/TutorialPointer.h"

namespace landslide
{
struct ShopItemConfig;

// Points at the ad button until it is tapped or a video has been watched.
class AdsTutorial : public PointerGuidedNarratorTutorial
{
private:
    Task Initialize() override;
    void Update() override;
    bool CheckCanInitalize() override { return true; }
    bool CheckIsFinished() override;
    Widget GetButtonPointerTarget() override;

    void FinishOnButtonClick() { OnFinished(true); }
};

// After the opening, points at the first spell until one is cast.
class SpellsTutorial : public ScriptedTutorial
{
public:
    bool hasCastSpell() const;

private:
    void Refresh() override;
    void CleanUp() override { m_pointer.Remove(); }

    void RefreshPointer();

    TutorialPointer m_pointer{TutorialManager::POINTER_TOP_LEFT};
};

// Explains the speed boost, then offers the item that unlocks it.
class InvestmentSpeedBoostTutorial : public ScriptedTutorial
{
private:
    Task Initialize() override;

    void ShowBuyDialog() { StartTask(InternalShowBuyDialog()); }
    Task InternalShowBuyDialog();
    void Buy();
    void Decline() { OnFinished(true); }
};

// Introduces the publisher's account, then opens its window.
class BrimwellTutorial : public NarratorTutorial
{
private:
    void OnFinished(bool track) override;
};
}
