#include "ui/help/GameHelpManager.h"

#include "core/config/ConfigManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "progression/ascension/AscensionManager.h"

namespace landslide
{
Task GameHelpManager::Initialize()
{
    m_config = ConfigManager::GetConfig<GameHelpConfig>("config", "game_help");
    if (!m_config)
        Log::Error("unable to load config.");
    initialized = true;
    co_await NextFrame();
}

int GameHelpManager::GetMaxPages() const
{
    return m_config ? static_cast<int>(m_config->pages.size()) : 0;
}

std::string GameHelpManager::PageAt(int index) const
{
    const int count = GetMaxPages();
    return count > 0 ? m_config->pages[(index + count) % count] : "";
}

int GameHelpManager::GetPageIndex(std::string_view pageName, bool isOneBased) const
{
    for (int index = 0; index < GetMaxPages(); ++index)
        if (m_config->pages[index] == pageName)
            return isOneBased ? index + 1 : index;
    return 0;
}

std::string GameHelpManager::GetHelpTitle(const std::string& pageName) const
{
    return Localize("GameHelpTitle_" + pageName);
}

std::string GameHelpManager::GetHelpHint(const std::string& pageName) const
{
    Replacements replacements;
    // The level in force, as the More screen's card names it: after an ascension the bar has risen.
    if (const AscensionManager& ascension = AscensionManager::instance(); ascension.config && pageName == "ascension")
        replacements.emplace_back("level",
                                  StringUtil::AddCommasAtThousands(ascension.GetRequiredMaxProgressionLevelToAscend()));
    return Localize("GameHelpHint_" + pageName, replacements);
}

std::string GameHelpManager::GetHelpDesc(const std::string& pageName) const
{
    return Localize("GameHelpDesc_" + pageName);
}
}
