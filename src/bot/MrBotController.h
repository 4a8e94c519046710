#pragma once

#include "bot/MrBot.h"

namespace landslide
{
namespace BotEventKeys
{
constexpr std::string_view BOT_COMPLETE = "BotEventKeys.BOT_COMPLETE";
}

// Starts and stops the bot. Only tools call it; the game never does.
class MrBotController
{
public:
    static MrBotController& instance();

    // With the seconds that the bot has just skipped.
    Signal<int> timeWarped;

    // Throws for a profile that cannot be read.
    void StartMrBot(MrBotSettings settings);
    void StopMrBot();
    void OnActivateTrigger(std::string_view name) const;

    // Until the ask ends the bot makes no move, as while the game loads: its moves are to see the warped time, however
    // soon the answer comes.
    void AwaitTheTime(TaskHandle ask) { m_askForTheTime = std::move(ask); }
    bool IsAwaitingTheTime() const { return m_askForTheTime.IsRunning(); }

    bool IsRunning() const { return bool(m_mrBot); }
    MrBot* GetMrBot() const { return m_mrBot.get(); }
    const MrBotSettings& GetSettings() const { return m_settings; }

private:
    MrBotController() { Log::Info("CREATE CONTROLLER"); }

    // They go with the bot.
    void AddListeners();

    Ref<MrBot> m_mrBot;
    MrBotSettings m_settings;
    TaskHandle m_askForTheTime;
};
}
