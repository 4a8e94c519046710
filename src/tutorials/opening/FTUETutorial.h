#pragma once

#include "tutorials/ScriptedTutorial.h"
#include "tutorials/TutorialPointer.h"

#include <initializer_list>

namespace landslide
{
class InvestmentGridItem;

// The guided opening: two floors, an influencer, a candidate and a few handshakes. Its step is not saved. Every start
// begins at the first one, and skips those that the saved statistics show as done.
class FTUETutorial : public ScriptedTutorial
{
public:
    enum class FTUETutorialStep
    {
        None,
        FirstInvestment,
        SecondInvestment,
        TapToCollect,
        TappedCollect,
        RankUp,
        SelectCandidate,
        TapCandidate,
        EnableUpgradeToHireInfluencer,
        HireInfluencer,
        BackToInvestmentsToSeeAutomatedFloors,
        ForceUpgrade,
        WrapUp,
        EndTutorial,
        DisplayUpgradesTutorial,
    };

    static constexpr int FIRST_INVESTMENT_COUNT = 10;
    static constexpr int SECOND_INVESTMENT_COUNT = 5;
    static constexpr int RANKUP_INVESTMENT_COUNT = 25;
    static constexpr int TAP_COUNT = 15;
    static constexpr const char* CITY_SIDE = "city";
    static constexpr const char* COUNTRY_SIDE = "country";
    static constexpr const char* FIRST_FLOOR = "investment_default_1";
    static constexpr const char* SECOND_FLOOR = "investment_default_2";
    static constexpr const char* THIRD_FLOOR = "investment_default_3";

    FTUETutorialStep currentStep() const { return m_currStep; }

private:
    using enum FTUETutorialStep;

    // Lets the player enjoy what has just happened before the narrator goes on.
    static constexpr float PAUSE = 1.5f;

    struct Bubble
    {
        enum Ending
        {
            Hold,
            Loop,
            ThenIdle
        };

        NarratorState pose;
        // Empty for the player's own.
        const char* side;
        const char* key;
        Ending ending = Hold;
        int count = 0;
    };

    void Begin() override;
    void Refresh() override;
    void CleanUp() override;
    void OnFinished(bool track) override;

    void TrySetCurrentStep(FTUETutorialStep step);
    void Skip(FTUETutorialStep step, bool done, FTUETutorialStep next);
    void Advance(FTUETutorialStep next, std::string_view description, int stepNumber);

    void ProcessEnterStates();
    void EnterFirstInvestment();
    Task EnterTapToCollect();
    void EnterSecondInvestment();
    void EnterRankUp();
    Task EnterSelectCandidate();
    Task EnterTapCandidate();
    void EnterEnableUpgrade();
    void EnterHireInfluencer();
    Task EnterBackToInvestments();
    void EnterForceUpgrade();
    void EnterWrapUp();
    Task EnterDisplayUpgrades();

    void ProcessExitStates(bool forceExit);
    bool IsStepDone() const;
    void ExitFirstInvestment();
    void ExitSecondInvestment();
    void ExitRankUp();
    void ExitSelectCandidate();
    void ExitHireInfluencer();
    Task ExitBackToInvestments();
    void ExitWrapUp();
    void CheckUpgradesReached();

    void Speak(std::initializer_list<Bubble> bubbles, Callback<> onClose = {});
    Task LeadTo(int page);
    // Locks the other floors, and draws this one on top so that they do not hide its pointer.
    void FocusFloor(std::string_view name);
    void ReleaseFloors();

    void RefreshPointers();
    void RefreshFloorPointers();
    void RefreshTapPointers();
    void RefreshInfluencerPointer();
    void RemovePointers();

    FTUETutorialStep m_prevStep = None;
    FTUETutorialStep m_currStep = None;
    // In real seconds.
    float m_waitInterval = 0;
    // Whether the first floor collected by itself at the start, which decides the path.
    bool areFloorsAutomated = false;
    bool wrapUpFinish = false;
    bool upgradesNarratorsShown = false;
    bool m_finished = false;
    TaskHandle m_delayedExit;
    Ref<AnnouncementDialog> m_dialog;
    Ref<InvestmentGridItem> m_investmentItem;
    int m_investmentOriginalIndex = 0;

    TutorialPointer m_floorPointer;
    TutorialPointer m_bottomNavPointer{TutorialManager::POINTER_TOP_LEFT};
    TutorialPointer m_navTapPointer{TutorialManager::POINTER_TOP_LEFT};
    TutorialPointer m_tapPointer{TutorialManager::POINTER_TAP_SCREEN};
    TutorialPointer m_buyButtonPointer;
};
}
