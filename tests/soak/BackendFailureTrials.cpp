#include "liveops/events/UserEventManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/retirement/RetirementManager.h"
#include "services/LocalServices.h"
#include "support/GameTest.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
// The call that fails, and how many of its kind go through first.
using Mishap = std::tuple<const char*, int>;

// One journey, with each of its backend calls failing in turn. scripts/soak runs it.
class DISABLED_BackendSoak : public GameTest, public testing::WithParamInterface<Mishap>
{
public:
    // As a player would, closes every speech and alert until the game is back.
    void Recover()
    {
        Play(1);
        for (int second = 0; second < 200 && !GameManager::IsReady(); ++second)
        {
            for (const char* path : {"AnnouncementDialog/continueButton", "AlertDialog/okButton"})
                if (const Widget button = Find(path); button && CanTap(button))
                    Tap(button);
            Play(1, 0.1);
        }
        ASSERT_TRUE(GameManager::IsReady()) << "The loading panel never went away.";
        Play(2, 0.1);
        if (!GameManager::IsReady())
            return Recover();
        TutorialManager::instance().SkipAllTutorials();
        DialogManager::instance().CloseAllActiveDialogs();
    }

    static void Win(int levels)
    {
        CandidateManager::instance().SelectCandidate({"city_male", "city", "male"});
        CandidateManager::instance().GrantLevels(levels);
    }
};
INSTANTIATE_TEST_SUITE_P(, DISABLED_BackendSoak,
                         testing::Combine(testing::Values("LoginWithCustomID", "GetServerTime", "GetTitleData",
                                                          "GetUserData", "UpdateUserData", "UpdatePlayerStatistics"),
                                          testing::Range(0, 10)));

TEST_P(DISABLED_BackendSoak, TheJourneyEndsInAPlayableGame)
{
    const auto [call, successes] = GetParam();
    Prepare();
    auto& faults = game().services().backend.faults;
    if (successes > 0)
        faults.Delay(call, 0, successes);
    faults.Fail(call, BackendErrorCode::InvalidRequest);
    AllowError("");

    const std::function<void()> steps[] = {
        [this] { BeginLaunch(); },
        [] { Win(60); },
        [] { RetirementManager::instance().Retire(); },
        []
        {
            GameManager::Run(&GameManager::SwitchModeToUserEvent,
                             UserEventManager::instance().GetEligibleScheduleName());
        },
        [] { GameManager::Run(&GameManager::SwitchModeToDefault); },
        [] { AscensionManager::instance().Ascend(); },
    };
    for (const auto& step : steps)
    {
        step();
        ASSERT_NO_FATAL_FAILURE(Recover()) << "Step " << &step - steps;
    }
    EXPECT_LE(AscensionManager::instance().GetAscensionLevel(GameMode::Default), 1);
}
}
}
