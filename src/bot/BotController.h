#pragma once

namespace landslide
{
class IBotController
{
public:
    virtual ~IBotController() = default;
    virtual void BotStarted() = 0;
    virtual void BotStopped() = 0;
};

// What the game may ask about the bot. It always hears no, so the bot plays the very game that people do.
class BotController : public IBotController
{
public:
    // Null when a tool has bound another class.
    static BotController* instance();
    static bool IsRunning() { return false; }
    static bool IsEditor() { return false; }

    void BotStarted() override { m_running = true; }
    void BotStopped() override { m_running = false; }

private:
    bool m_running = false;
};

namespace ConfigureBindings
{
// Binds the bot's interfaces, once for the process.
void Initialize();
}
}
