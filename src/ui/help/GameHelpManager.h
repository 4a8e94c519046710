/*
 * Keeps the ordered list of help page names, finds neighbours by index and builds the localization
 * keys of the texts from the name. Without a loaded list the page count is 0 and page lookups
 * return an empty name.
 */
#pragma once

#include "core/lifecycle/ServiceSingleton.h"
#include "engine/json/Json.h"

namespace landslide
{
struct GameHelpConfig
{
    std::vector<std::string> pages;
};
BOOST_DESCRIBE_STRUCT(GameHelpConfig, (), (pages))
inline auto RangesOf(const GameHelpConfig*)
{
    return std::tuple{MostEntries(&GameHelpConfig::pages, 1000)};
}

// The order and the texts of the help pages.
class GameHelpManager : public ServiceSingleton<GameHelpManager>
{
public:
    Task Initialize();

    std::string GetFirstPage() const { return PageAt(0); }
    int GetMaxPages() const;
    // 0 for a page that is not listed, however it is counted.
    int GetPageIndex(std::string_view pageName, bool isOneBased = false) const;
    // On the first page this asks for index -1, which wraps to the last; an unlisted name does the
    // same.
    std::string GetPrevPage(std::string_view pageName) const { return PageAt(GetPageIndex(pageName) - 1); }
    std::string GetNextPage(std::string_view pageName) const { return PageAt(GetPageIndex(pageName) + 1); }

    std::string GetHelpTitle(const std::string& pageName) const;
    std::string GetHelpHint(const std::string& pageName) const;
    std::string GetHelpDesc(const std::string& pageName) const;

    // Also true after a failed load, so it does not promise a config.
    bool initialized = false;

private:
    // Wraps around.
    std::string PageAt(int index) const;

    std::shared_ptr<GameHelpConfig> m_config;
};
}
