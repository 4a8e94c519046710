/*
 * Declares the news config and the manager that tracks the last article seen.
 */
#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "engine/json/Json.h"

#include <boost/describe/class.hpp>

namespace landslide
{
struct GameNewsConfig
{
    std::string forumLink;
    // Oldest first.
    std::vector<std::string> articles;
};
BOOST_DESCRIBE_STRUCT(GameNewsConfig, (), (forumLink, articles))
inline auto RangesOf(const GameNewsConfig*)
{
    return std::tuple{MostEntries(&GameNewsConfig::articles, 100)};
}

class GameNewsManager : public FeatureManager<GameNewsManager>
{
public:
    // Saved with the user: under another name the stored value would not be found, and the latest
    // article would count as unseen again.
    static constexpr std::string_view GAME_NEWS_TAG = "last_seen_news";

    Task Initialize();

    std::string GetLatestNewsArticle() const;
    bool HasUnseenNews() const;
    void MarkNewsAsSeen() const;

    // Null when it could not be loaded, so test it before use.
    std::shared_ptr<GameNewsConfig> config;
};
}
