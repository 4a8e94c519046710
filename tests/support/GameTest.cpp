/*
 * Takes the real game through a whole life for a test: prepared, started, played until ready, then
 * ended by a quit that the engine finishes or by a kill that it does not. Launch builds on
 * BeginLaunch, and that on Prepare, so a test may stop at any stage and go on from there. Kill
 * drops the game object, so the next launch builds a new one.
 */
#include "support/GameTest.h"

#include "core/lifecycle/GameManager.h"
#include "engine/scene/Scene.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/politicians/PoliticianManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/widgets/UIFlyUp.h"

namespace landslide
{
GameTest::~GameTest()
{
    Kill();
}

void GameTest::Prepare()
{
    // A game that exists has its engine running, so a Launch after a Prepare keeps what the test
    // has set up in between.
    if (m_game)
        return;
    StartEngine();
    m_game = std::make_unique<Game>();
}

void GameTest::AddPurse()
{
    EditContent("data/config/iap.json",
                [](Json& json)
                {
                    json.at("bundles").as_array().push_back(ParseJson(R"({
        "name": "purse", "type": "Consumable", "androidProductId": "t05_purse", "realMoneyValue": 499,
        "rewards": [{"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "70"}}]})"));
                });
}

void GameTest::BeginLaunch()
{
    Prepare();
    m_game->Start();
}

void GameTest::Launch()
{
    BeginLaunch();
    WaitUntilReady();
}

void GameTest::LaunchPastOpening()
{
    Launch();
    TutorialManager::instance().SkipAllTutorials();
    if (CandidateManager::instance().HasStarted())
        return;
    // Reached only when the save has no candidate yet; after a Relaunch the earlier choice stands.
    PoliticianManager::instance().UsePolitician(PoliticianManager::instance().GetPoliticianByName("city_male"));
    CandidateManager::instance().SelectCandidate({"city_male", "city", "male"});
}

void GameTest::WaitUntilReady()
{
    const auto isReady = [this]
    {
        // This runs at every check of the wait. The manager may not exist early in the boot, hence
        // the question before instance().
        if (!keepStartingTutorials && !GameManager::IsReady() && TutorialManager::existing())
            TutorialManager::instance().DestroyAllActiveTutorials();
        return GameManager::IsReady();
    };
    // Nothing that follows would mean anything.
    if (!PlayUntil(isReady, 120))
        throw std::runtime_error("The game never became ready.");
    Frames(2);
}

std::vector<std::string> GameTest::FlyUps()
{
    std::vector<std::string> texts;
    for (const UIFlyUp* flyUp : Scene::FindComponents<UIFlyUp>())
        texts.push_back(flyUp->textLabel.text());
    return texts;
}

void GameTest::Quit()
{
    Engine::Quit();
    PlayUntil([] { return Engine::Current().HasQuit(); });
    Kill();
}

void GameTest::Kill()
{
    m_game.reset();
    StopEngine();
}

void GameTest::Relaunch(double secondsAway)
{
    Quit();
    // The clock moves while no game is running, so the next launch finds the time already gone.
    date += secondsAway;
    Launch();
}
}
