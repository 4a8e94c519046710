/*
 * Measures what a frame costs on a new campaign and on one pushed far ahead, and what paying for
 * time away costs there. Each benchmark builds its own engine and game, brings them to the wanted
 * state before its timed loop, and then repeats one operation. The iteration counts are fixed, so
 * that every run covers the same stretch of play.
 */
#include "app/Game.h"
#include "core/lifecycle/GameManager.h"
#include "core/time/TimeUtil.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentsConfig.h"
#include "economy/resources/ResourceManager.h"
#include "engine/Engine.h"
#include "engine/storage/TemporaryFolder.h"
#include "politics/AlignmentUtil.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/UpgradesConfig.h"
#include "tutorials/TutorialManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace landslide
{
namespace
{
constexpr double FRAME = 1.0 / 60;

// The real game on the manual clock, with nothing drawn.
class RunningGame
{
public:
    RunningGame() : m_engine({.dataFolder = m_folder.path(), .manualClockStart = 1767571200, .seed = 1})
    {
        m_game.Start();
        // The boot advances only as the engine is stepped, and the managers below are used once it
        // has finished.
        while (!GameManager::IsReady())
            Step();
        TutorialManager::instance().SkipAllTutorials();
        // This choice sets the side that SkipToTheEnd later reads back through GetAlignment.
        CandidateManager::instance().SelectCandidate({"city_male", "city", "male"});
        Settle();
    }

    // Every floor of the candidate's side full, amounts past 10^200, and the buy selector on its maximum. The other
    // side's floors stay empty, as in any campaign: choosing a side again empties them.
    void SkipToTheEnd()
    {
        // The resources come first, as the upgrades below are bought only if they can be paid for
        // at that moment.
        ResourceManager& resources = ResourceManager::instance();
        resources.SetResource(ResourceType::PRESTIGE, PowerOfTen(150));
        resources.SetResource(ResourceType::POINTS, PowerOfTen(210));
        InvestmentManager& investments = InvestmentManager::instance();
        const std::string side = CandidateManager::instance().GetAlignment();
        for (const InvestmentItemConfig* floor :
             investments.GetInvestmentConfigsByAlignment({AlignmentUtil::NEUTRAL_ALIGNMENT, side}))
            investments.SetInvestmentAmount(floor->name, 1000);
        for (const UpgradeItemConfig* upgrade : UpgradeManager::instance().GetPurchasableUpgradeItemConfigs())
            if (resources.HasResourceAmounts(upgrade->adjustedCost()))
                UpgradeManager::instance().PurchaseUpgrade(upgrade->name);
        while (resources.buyAmount != ResourceManager::BUY_MAX)
            resources.ChangeBuyAmount();
        Settle();
    }

    void Step() { m_engine.Step(FRAME); }

private:
    // The exponent must be zero or more, as the recursion ends only at 0: 2 gives 1 * 10 * 10 =
    // 100.
    static BigInteger PowerOfTen(int exponent) { return exponent == 0 ? 1 : PowerOfTen(exponent - 1) * 10; }

    void Settle()
    {
        // 600 frames of 1/60 second let ten seconds of game time pass.
        for (int frame = 0; frame < 600; ++frame)
            Step();
    }

    // The order matters: the engine is given the folder's path, and destruction runs backwards, so
    // the folder outlives the engine and the game.
    TemporaryFolder m_folder;
    Engine m_engine;
    Game m_game;
};

void FreshFrame(benchmark::State& state)
{
    RunningGame game;
    for (auto _ : state)
        game.Step();
}
BENCHMARK(FreshFrame)->Iterations(1200);

// Also the median and the 99th percentile of its frames, in seconds.
void LateFrame(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    RunningGame game;
    game.SkipToTheEnd();
    std::vector<double> frames;
    // Reserved up front, so that growing the vector does not disturb the loop.
    frames.reserve(state.max_iterations);
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        game.Step();
        frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::ranges::sort(frames);
    // Both need the sorted order. Of 1200 frames these are the entries at 600 and 1188, the latter
    // the twelfth slowest.
    state.counters["median"] = frames[frames.size() / 2];
    state.counters["p99"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(LateFrame)->Iterations(1200);

void TimeAway(benchmark::State& state)
{
    RunningGame game;
    game.SkipToTheEnd();
    for (auto _ : state)
        benchmark::DoNotOptimize(IdleManager::instance().ProcessOfflineChunk(static_cast<int>(state.range())));
}
// The argument is the time away in seconds, a minute or a week.
BENCHMARK(TimeAway)->Arg(TimeUtil::SECONDS_PER_MINUTE)->Arg(7 * TimeUtil::SECONDS_PER_DAY)->Iterations(500);
}
}
