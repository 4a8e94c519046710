/*
 * Decides which saved model a call works on and answers the unlock questions that rest on the main
 * game's records. A request names a mode or leaves it to the current one, and ends in the main
 * game's model, an event's model or null.
 */
#include "session/user/UserManager.h"

#include "core/config/ConfigManager.h"
#include "core/time/TimeManager.h"
#include "economy/stats/StatConstants.h"
#include "liveops/events/UserEventManager.h"
#include "session/SessionManager.h"
#include "session/publisher/BrimwellManager.h"

namespace landslide
{
namespace
{
// A world that has ended stays the event's until the player has left it.
UserModel* EventModeUser()
{
    // An event that is not activated can still give its model here, while GetCurrentModeUser takes
    // the activated one alone.
    UserEventManager& events = UserEventManager::instance();
    return events.HasActivatedEvent() ? events.GetActivatedEventUserModel() : events.GetEligibleEventUserModel();
}
}

Task UserManager::PreInitialize()
{
    config = ConfigManager::GetConfig<UserConfig>("config", "user", true);
    co_await NextFrame();
}

Task UserManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    initialized = true;
    TimeManager& time = TimeManager::instance();
    // The creation time is set once: only while none is stored and the server's time is known.
    if (time.serverTime() > 0 && time.GetGlobalCreatedAtTime() < 1)
        time.SetGlobalCreatedAtTime(time.serverTime());
    co_await NextFrame();
}

UserModel* UserManager::GetUser(GameMode gameMode) const
{
    if (gameMode == GameMode::None)
        return GetCurrentModeUser();
    if (gameMode == GameMode::Default)
        return GetDefaultGameModeUser();
    if (gameMode == GameMode::UserEvent)
        return EventModeUser();
    Log::Warning("Unsupported game mode {}", EnumName(gameMode));
    return nullptr;
}

UserModel* UserManager::GetCurrentModeUser() const
{
    const GameMode current = GameManager::CurrentMode();
    if (current == GameMode::Default)
        return GetDefaultGameModeUser();
    if (current == GameMode::UserEvent)
        return UserEventManager::instance().GetActivatedEventUserModel();
    Log::Warning("Unsupported game mode {}", EnumName(current));
    return nullptr;
}

// Until a session has loaded its model there is none, as between the two sessions of a sign-in or a sign-out.
UserModel* UserManager::GetDefaultGameModeUser() const
{
    if (!m_user && SessionManager::existing() && SessionManager::existing()->initialized)
        Log::Warning("User is not set.");
    return m_user.get();
}

void UserManager::SetUserReadOnly(std::shared_ptr<UserReadOnlyModel> user)
{
    // Stored before the check, because IsCheater reads the stored model.
    m_userReadOnly = std::move(user);
    if (IsCheater())
        BrimwellManager::instance().AddFilterType("NL-Cheater");
}

bool UserManager::HasReachedLevel(int level) const
{
    // Judged by the best run ever, so a retirement locks nothing again: with a best of 12 and a
    // current run of 0, level 10 still counts as reached.
    return level <= 0 || GetSavedStatAllMaxValue(StatConstants::STAT_CANDIDATE_ELECTED, GameMode::Default) >= level;
}

bool UserManager::HasMadeAscension() const
{
    return GetSavedStatAllMaxValue(StatConstants::STAT_ASCEND, GameMode::Default) > 0;
}
}
