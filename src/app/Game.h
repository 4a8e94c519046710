#pragma once

#include <memory>

namespace landslide
{
struct LocalServices;

// The one place that wires everything together. Needs a running Engine, and must go before it does.
class Game
{
public:
    Game();
    ~Game();

    // Enters every manager, component and rule that is chosen by name.
    static void RegisterEverything();

    // Loads the first scene, which starts the boot.
    void Start();

    LocalServices& services() { return *m_services; }

private:
    std::unique_ptr<LocalServices> m_services;
};
}
