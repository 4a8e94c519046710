#include "app/Game.h"

#include "engine/Engine.h"

namespace landslide
{
Game::Game()
{
    RegisterEverything();
}

Game::~Game() = default;

void Game::RegisterEverything() {}

void Game::Start()
{
    Engine::Current().LoadScene([] {});
}
}
