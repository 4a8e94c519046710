/*
 * Builds the services, registers the parts of the game and connects the engine to them through
 * hooks, then loads the first scene on Start. The destructor undoes this in an order that matters:
 * scene, session, hooks.
 */
#include "app/Game.h"

#include "bignum/BigIntegerUtil.h"
#include "bot/BotController.h"
#include "core/RegisterCore.h"
#include "core/assets/AssetBundleManager.h"
#include "core/lifecycle/GameManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/RegisterEconomy.h"
#include "engine/Engine.h"
#include "items/RegisterItems.h"
#include "liveops/RegisterLiveOps.h"
#include "politics/RegisterPolitics.h"
#include "progression/RegisterProgression.h"
#include "rules/RegisterRules.h"
#include "services/LocalServices.h"
#include "session/RegisterSession.h"
#include "session/settings/UserGameSettingsManager.h"
#include "shop/RegisterShop.h"
#include "shop/boxes/RegisterBoxes.h"
#include "shop/purchases/IAPManager.h"
#include "tutorials/RegisterTutorials.h"
#include "ui/RegisterUI.h"

namespace landslide
{
namespace
{
void BuildFirstScene()
{
    Scene::Create("GameManager").AddComponent<GameManager>();
}
}

// The services are made before the body runs, so they exist when the parts register.
Game::Game() : m_services(std::make_unique<LocalServices>(Engine::Options().dataFolder, LANDSLIDE_VERSION))
{
    RegisterEverything();
    // The manager is asked each time the catalogue is called for, not now.
    m_services->store.catalogue = [] { return IAPManager::instance().ListProducts(); };
    Engine::SetTranslator([](std::string_view key) { return Localize(key); });
    Assets::SetResolver(&AssetBundleManager::Load);
    BigIntegerUtil::SetHooks(
        {.scientificNotation = [] { return UserGameSettingsManager::instance().scientificNotation(); },
         .logError = [](std::string_view message) { Log::Error("{}", message); }});
}

// The scene goes first, while the services that it talks to are still there.
Game::~Game()
{
    // Destroyed at once, so that no object is still in the scene when the session ends.
    for (SceneObject* root : Scene::Roots())
        root->DestroyImmediate();
    EndSession();
    // The hooks ask the settings manager, so they are emptied for numbers used after this.
    BigIntegerUtil::SetHooks({});
}

void Game::RegisterEverything()
{
    ConfigureBindings::Initialize();
    RegisterCore();
    LocalServices::RegisterViews();
    RegisterSession();
    RegisterLiveOps();
    RegisterUI();
    RegisterTutorials();
    RegisterRules();
    RegisterEconomy();
    RegisterItems();
    RegisterPolitics();
    RegisterBoxes();
    RegisterShop();
    RegisterProgression();
}

// Hands over the function that builds the scene, and does not call it itself.
void Game::Start()
{
    Engine::Current().LoadScene(BuildFirstScene);
}
}
