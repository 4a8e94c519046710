/*
 * Runs at most one bot at a time on a scene object of its own and passes game events to it as
 * triggers. StartMrBot ends any earlier bot, loads the profile, creates the component, hooks up
 * the listeners and then sets it going. The bot's own onComplete and outside callers both end a
 * run through StopMrBot.
 */
#include "bot/MrBotController.h"

#include "bot/BotController.h"
#include "bot/InterfaceMapper.h"
#include "core/events/EventBus.h"
#include "progression/retirement/RetirementManager.h"

namespace landslide
{
MrBotController& MrBotController::instance()
{
    static MrBotController controller;
    return controller;
}

void MrBotController::StartMrBot(MrBotSettings settings)
{
    StopMrBot();
    m_settings = std::move(settings);
    if (!GameManager::existing() || !GameManager::instance().initialized)
        return Log::Error("Can only be run in game");
    // Loaded before BotStarted and before the component exists, so a profile that throws leaves no
    // half-started bot behind.
    BotProfileData profile = LoadProfileData::Load(m_settings.profileName);

    InterfaceMapper::instance().GetInstance<IBotController>().BotStarted();
    m_mrBot = &Scene::Create("MrBot").AddComponent<MrBot>();
    m_mrBot->object().KeepAcrossScenes();
    m_mrBot->onComplete = [] { instance().StopMrBot(); };
    AddListeners();
    m_mrBot->Execute(m_settings, std::move(profile));
}

void MrBotController::StopMrBot()
{
    if (!m_mrBot)
        return;
    InterfaceMapper::instance().GetInstance<IBotController>().BotStopped();
    m_mrBot->Stop();
    m_mrBot->object().DestroyImmediate();
    RetirementManager::instance().ComputeBankedPrestige();
    // Sent for each bot that is stopped, so a StartMrBot call that replaces a running bot sends it
    // too.
    EventBus::instance().DispatchEvent(BotEventKeys::BOT_COMPLETE);
}

void MrBotController::OnActivateTrigger(std::string_view name) const
{
    if (m_mrBot)
        m_mrBot->ActivateTrigger(name);
}

void MrBotController::AddListeners()
{
    EventBus& bus = EventBus::instance();
    for (const auto& [event, trigger] : {std::pair("PostAscend", MrBot::ON_BOT_START),
                                         {"PostRetire", MrBot::ON_POST_PLAYER_RETIRE},
                                         {"PostElectionComplete", MrBot::ON_POST_ELECTION}})
        bus.AddListener(event, {m_mrBot.get(), [this, trigger] { OnActivateTrigger(trigger); }});
    bus.AddListener("waitingForStart", {m_mrBot.get(), [] { GameManager::instance().waitingForStart = false; }});
}
}
