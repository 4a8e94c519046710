#include "app/Game.h"

#include "core/RegisterCore.h"
#include "core/assets/AssetBundleManager.h"
#include "core/lifecycle/GameManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/Engine.h"

namespace landslide
{
namespace
{
void BuildFirstScene()
{
    Scene::Create("GameManager").AddComponent<GameManager>();
}
}

Game::Game()
{
    RegisterEverything();
    Engine::SetTranslator([](std::string_view key) { return Localize(key); });
    Assets::SetResolver(&AssetBundleManager::Load);
}

// The scene goes first, while the services that it talks to are still there.
Game::~Game()
{
    for (SceneObject* root : Scene::Roots())
        root->DestroyImmediate();
}

void Game::RegisterEverything()
{
    RegisterCore();
}

void Game::Start()
{
    Engine::Current().LoadScene(BuildFirstScene);
}
}
