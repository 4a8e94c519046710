#include "core/lifecycle/GameManager.h"
#include "economy/resources/ResourceManager.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/retirement/RetirementManager.h"
#include "session/SessionManager.h"
#include "session/user/UserManager.h"
#include "support/GameTest.h"
#include "ui/dialogs/DialogManager.h"

#include <fstream>
#include <malloc.h>
#include <random>

namespace landslide
{
namespace
{
// Too long for the test suite: scripts/soak runs them.
class DISABLED_Soak : public LayoutTest
{
public:
    static int Setting(const char* name, int fallback)
    {
        const char* value = std::getenv(name);
        return value ? Strings::Parse<int>(value).value() : fallback;
    }

    void LaunchLateInACareer()
    {
        LaunchPastOpening();
        ResourceManager& resources = ResourceManager::instance();
        CandidateManager::instance().GrantLevels(56);
        resources.ModifyResource(ResourceType::POINTS, BigInteger(1'000'000'000) * 1'000'000'000 * 1'000'000'000);
        resources.ModifyResource(ResourceType::PREMIUM, 100'000);
        resources.ModifyResource(ResourceType::PRESTIGE, 1'000'000);
        Relaunch();
    }

    void MashButtons()
    {
        const int seed = Setting("SOAK_SEED", 1);
        m_dice.seed(seed);
        for (int move = 0, moves = Setting("SOAK_MOVES", 25'000); move < moves && !HasFailure(); ++move)
        {
            SCOPED_TRACE(fmt::format("SOAK_SEED={}, move {}", seed, move));
            MakeAMove();
            if (Engine::Current().HasQuit())
                Relaunch();
            if (GameManager::IsReady())
                ExpectNoDebts();
        }
    }

private:
    int Roll(int sides) { return static_cast<int>(m_dice() % sides); }

    Vector2 Anywhere()
    {
        const Vector2 size = Engine::StageSize();
        return {size.x * Roll(1000) / 1000, size.y * Roll(1000) / 1000};
    }

    void MakeAMove()
    {
        const int roll = Roll(1000);
        if (roll < 2)
            Relaunch(Roll(200'000));
        else if (roll < 10)
            StepAway(Roll(20'000));
        else if (roll < 25)
            PressBack();
        else if (roll < 80)
            Drag(Anywhere(), Anywhere());
        else
            TapAt(Anywhere());
        Play(0.2, 0.1);
    }

    void StepAway(int seconds)
    {
        Engine::Current().SetPaused(true);
        Play(1, 0.1);
        Engine::Current().Step(seconds);
        Engine::Current().SetPaused(false);
    }

    static void ExpectNoDebts()
    {
        for (const auto& [type, amount] : ResourceManager::instance().CloneResources())
            EXPECT_GE(amount, 0) << type;
    }

    std::mt19937 m_dice;
};
INSTANTIATE_IN_BOTH_LAYOUTS(DISABLED_Soak);

TEST_P(DISABLED_Soak, RandomInputFromANewGame)
{
    Launch();
    MashButtons();
}

TEST_P(DISABLED_Soak, RandomInputLateInACareer)
{
    LaunchLateInACareer();
    MashButtons();
}

TEST_P(DISABLED_Soak, ADayOfRestartsKeepsTheMemoryLevel)
{
    LaunchLateInACareer();
    const auto memoryAfter = [this](int restarts)
    {
        for (int restart = 0; restart < restarts; ++restart)
        {
            Play(864, 8);
            GameManager& game = GameManager::instance();
            game.StartTask(restart % 5 == 0 ? game.SwitchModeToDefault() : game.SoftRestart(restart % 2 == 0));
            Frames(2);
            WaitUntilReady();
        }
        return static_cast<double>(mallinfo2().uordblks);
    };
    const double warm = memoryAfter(20);
    const double growth = memoryAfter(100) / warm - 1;
    std::cout << fmt::format("The heap grew by {:.1f} %\n", 100 * growth);
    EXPECT_LE(growth, 0.05);
}
}
}
