#include "ui/help/GameHelpManager.h"

#include "bignum/BigIntegerUtil.h"
#include "core/config/ConfigManager.h"
#include "core/config/DictParserUtil.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "economy/stats/StatConstants.h"
#include "politics/politicians/PoliticianManager.h"
#include "politics/politicians/PoliticianSystemConfig.h"
#include "progression/ascension/AscensionManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"

namespace landslide
{
namespace
{
// The elections won that open the Team, as its content sets them; none when they do not gate it.
std::optional<BigInteger> ElectionsToOpenTheTeam()
{
    const PoliticianManager& politicians = PoliticianManager::instance();
    if (!politicians.config)
        return std::nullopt;
    for (const Dictionary& prereq :
         PrerequisiteHelper::GetPrerequisites(politicians.config->prereqs, PrerequisiteType::STAT_VALUE))
        if (DictParserUtil::ParseText(prereq, DictParserKey::STAT_NAME, false) == StatConstants::STAT_CANDIDATE_ELECTED)
            return DictParserUtil::ParseBigInt(prereq);
    return std::nullopt;
}
}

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
    // The Team's page says when it opens by the same figure that opens it, so that a new balance cannot make it lie.
    if (pageName == "team")
    {
        const std::optional<BigInteger> elections = ElectionsToOpenTheTeam();
        return elections ? Localize("GameHelpDesc_team", {{"elections", BigIntegerUtil::Abbreviate(*elections)}})
                         : Localize("GameHelpDesc_team_open");
    }
    return Localize("GameHelpDesc_" + pageName);
}
}
