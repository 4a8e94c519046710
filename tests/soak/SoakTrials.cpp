/*
 * Plays the game at random or restarts it over and over, and fails when it breaks. Three trials
 * differ only in where they start, then hand over to one loop that seeds the dice, makes a move,
 * lets the frames run and checks the state. The fourth rolls no dice: it compares the heap after a
 * warm-up with the heap after a longer run. SOAK_SEED and SOAK_MOVES in the environment set the
 * dice and the length of the random trials.
 */
#include "core/lifecycle/GameManager.h"
#include "engine/time/Time.h"
#include "liveops/EventTest.h"
#include "progression/retirement/RetirementManager.h"
#include "session/SessionManager.h"

#include <fstream>
#include <malloc.h>
#include <random>

namespace landslide
{
namespace
{
// Too long for the test suite: scripts/soak runs them.
class DISABLED_Soak : public InEvents<LayoutTest>
{
public:
    static int Setting(const char* name, int fallback)
    {
        // The fallback stands in only for a variable that is not set; one that is set has to
        // parse.
        const char* value = std::getenv(name);
        return value ? Strings::Parse<int>(value).value() : fallback;
    }

    void LaunchLateInACareer()
    {
        LaunchPastOpening();
        ResourceManager& resources = ResourceManager::instance();
        CandidateManager::instance().GrantLevels(56);
        // 10^27 is past the range of 64 bits, so the first factor is a BigInteger and the product
        // is worked out in that type.
        resources.ModifyResource(ResourceType::POINTS, BigInteger(1'000'000'000) * 1'000'000'000 * 1'000'000'000);
        resources.ModifyResource(ResourceType::PREMIUM, 100'000);
        resources.ModifyResource(ResourceType::PRESTIGE, 1'000'000);
        Relaunch();
    }

    void MashButtons()
    {
        const int seed = Setting("SOAK_SEED", 1);
        m_dice.seed(seed);
        // Ends at the first failure, so that the move in the trace is the one that led to it.
        for (int move = 0, moves = Setting("SOAK_MOVES", 25'000); move < moves && !HasFailure(); ++move)
        {
            SCOPED_TRACE(fmt::format("SOAK_SEED={}, move {}", seed, move));
            MakeAMove();
            if (Engine::Current().HasQuit())
                Relaunch();
            if (GameManager::IsReady())
                ExpectNoDebts();
            // Moves count from 0, so this comes after the 500th, the 1000th and so on: 50 times in
            // 25,000 moves.
            if (move % 500 == 499)
                FindTheWayOut();
        }
    }

private:
    // From 0 to sides - 1; sides must be above zero.
    int Roll(int sides) { return static_cast<int>(m_dice() % sides); }

    Vector2 Anywhere()
    {
        const Vector2 size = Engine::StageSize();
        // The multiplication comes first and keeps the fraction; Roll(1000) / 1000 alone would be
        // an integer division that gives 0.
        return {size.x * Roll(1000) / 1000, size.y * Roll(1000) / 1000};
    }

    void MakeAMove()
    {
        // The bounds add up: a roll of 12 passes 2 and 10 and shifts the calendar. Out of 1000
        // moves about 2 relaunch, 8 step away, 4 shift the calendar, 11 press back, 55 drag and
        // 920 tap.
        const int roll = Roll(1000);
        if (roll < 2)
            Relaunch(Roll(200'000));
        else if (roll < 10)
            StepAway(Roll(20'000));
        else if (roll < 14)
            Time::ShiftCalendar(Roll(2) == 0 ? -Roll(100'000) : Roll(100'000));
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
        // The whole absence is one long step, taken while the engine is paused.
        Engine::Current().Step(seconds);
        Engine::Current().SetPaused(false);
    }

    // Back keys and the buttons of alerts lead back to the game from any screen.
    void FindTheWayOut()
    {
        for (int attempt = 0; attempt < 30 && (!GameManager::IsReady() || DialogManager::instance().HasActiveDialog());
             ++attempt)
        {
            // CanTap is asked first because Tap fails the trial on a button that is out of reach.
            for (const char* path : {"AnnouncementDialog/continueButton", "AlertDialog/okButton"})
                if (const Widget button = Find(path); button && CanTap(button))
                    Tap(button);
            if (GameManager::IsReady())
                PressBack();
            Play(1, 0.1);
        }
        EXPECT_TRUE(GameManager::IsReady()) << "The loading panel stays.";
        EXPECT_FALSE(DialogManager::instance().HasActiveDialog()) << "No way out of this screen.";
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

TEST_P(DISABLED_Soak, RandomInputInAnEvent)
{
    BeginCampaign(15);
    MashButtons();
}

TEST_P(DISABLED_Soak, ADayOfRestartsKeepsTheMemoryLevel)
{
    const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks); };
    if (heapInUse() == 0)
        GTEST_SKIP()
            << "This allocator keeps its own heap, which the C library's figures do not see (they read 0 under "
               "the sanitizers): measure it in release, with scripts/soak release ADay";
    LaunchLateInACareer();
    int switches = 0;
    const auto switchMode = [&](Task task)
    {
        // The two frames let the task begin; without them the readiness from before the switch
        // could end the wait at once.
        GameManager::instance().StartTask(std::move(task));
        Frames(2);
        WaitUntilReady();
        ++switches;
    };
    // Every fifth restart is a visit to the live event and back.
    const auto memoryAfter = [&](int restarts)
    {
        for (int restart = 0; restart < restarts; ++restart)
        {
            // Both branches play 864 seconds a round, so 100 rounds make 86,400 seconds, a day.
            GameManager& game = GameManager::instance();
            if (restart % 5 == 0)
            {
                switchMode(game.SwitchModeToUserEvent(events().GetEligibleScheduleName()));
                EXPECT_EQ(GameManager::CurrentMode(), GameMode::UserEvent);
                Play(432, 8);
                switchMode(game.SwitchModeToDefault());
                Play(432, 8);
            }
            else
                Play(864, 8);
            // The flag is true in even rounds. Visits fall on rounds 0, 5, 10 and so on, so they
            // meet both values in turn.
            game.StartTask(game.SoftRestart(restart % 2 == 0));
            Frames(2);
            WaitUntilReady();
        }
        return heapInUse();
    };
    // The first 20 restarts fill what is filled once, so that it does not count as growth. A heap
    // of 200 MB that ends at 206 MB gives 0.03, and one that shrinks passes too.
    const double warm = memoryAfter(20);
    switches = 0;
    const double growth = memoryAfter(100) / warm - 1;
    std::cout << fmt::format("The heap grew by {:.1f} % over 100 restarts and {} mode switches\n", 100 * growth,
                             switches);
    EXPECT_LE(growth, 0.05);
}
}
}
