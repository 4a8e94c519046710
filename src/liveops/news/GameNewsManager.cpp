/*
 * Tells whether there is news the player has not seen, by comparing the last article in the config
 * with a tag kept on the user.
 */
#include "liveops/news/GameNewsManager.h"

#include "core/config/ConfigManager.h"
#include "session/SessionManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/user/UserManager.h"

namespace landslide
{
Task GameNewsManager::Initialize()
{
    config = ConfigManager::GetConfig<GameNewsConfig>("config", "game_news");
    // Startup goes on without a config: the latest article is then empty, so nothing counts as
    // unseen and no tag is written.
    if (!config)
        Log::Error("unable to load config.");
    // A content update restarts a new player's first boot, and the second login finds the account there.
    if (PlayFabManager::instance().newlyCreated ||
        SessionManager::instance().loadContext == SessionManager::LoadContext::NewUser)
        MarkNewsAsSeen();
    // Set only after a new player's tag is written, since the dot stays dark until this is true.
    initialized = true;
    co_await NextFrame();
}

std::string GameNewsManager::GetLatestNewsArticle() const
{
    return config && !config->articles.empty() ? config->articles.back() : "";
}

bool GameNewsManager::HasUnseenNews() const
{
    const std::string latest = GetLatestNewsArticle();
    const auto* tags = UserManager::instance().GetTags(GameMode::Default);
    // With articles "a" and "b" and the tag at "a", the latest is "b" and counts as unseen until
    // MarkNewsAsSeen stores it.
    return !latest.empty() && (!tags || tags->ValueOr(GAME_NEWS_TAG) != latest);
}

void GameNewsManager::MarkNewsAsSeen() const
{
    if (const std::string latest = GetLatestNewsArticle(); !latest.empty())
        UserManager::instance().SetTag(GAME_NEWS_TAG, latest, GameMode::Default);
}
}
