#pragma once

#include "bot/BotProfile.h"
#include "engine/scene/Component.h"

#include <deque>

namespace landslide
{
struct MrBotSettings
{
    enum class CandidateAlignment
    {
        Random,
        City,
        Country,
    };

    std::string profileName;
    // In simulated time; 0 is no limit.
    int daysToRun = 0;
    bool resetUser = false;
    bool autoRetire = false;
    // Claims the bank in place of retiring.
    bool autoClaim = false;
    bool autoAscend = false;
    CandidateAlignment candidateAlignment = CandidateAlignment::Random;
};

// Plays by a profile, one state a frame, and sits out every restart.
class MrBot : public Component
{
public:
    static constexpr const char* ON_BOT_START = "onBotStart";
    static constexpr const char* ON_POST_PLAYER_RETIRE = "onPostPlayerRetire";
    static constexpr const char* ON_POST_ELECTION = "onPostElection";

    Callback<> onComplete;

    void Execute(MrBotSettings settings, BotProfileData profile);
    // The trigger's states run next.
    void ActivateTrigger(std::string_view triggerName);
    void Stop() { StopAllTasks(); }

private:
    Task Loop();
    void Begin();
    void RunOneState();
    void StartOverIfWorthIt() const;
    bool IsComplete() const;

    BotProfileData m_profile;
    MrBotSettings m_settings;
    int m_totalMainLoops = 0;
    bool m_botStartIsTriggered = false;
    std::deque<const BotProfileState*> m_stateQueue;
};
}
