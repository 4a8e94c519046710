/*
 * Looks up texts by key and fills in their placeholders. Initialize reads the built-in table and
 * keeps a copy of it; LoadCSV may later replace the working table, and GetText turns to the copy
 * for what the new one lacks. The language comes from the stored choice, and if that leaves it
 * empty the table takes its own first column. A lookup while no table is loaded goes through
 * LoadFallback first.
 */
#include "core/localization/LocalizationManager.h"

#include "core/assets/AssetBundleManager.h"
#include "core/storage/LocalStorage.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"

namespace landslide
{
namespace
{
constexpr std::string_view BUILT_IN_TABLE = "data/tables/Localization";
constexpr std::string_view LANGUAGE = "Language";

std::string_view PlatformRow()
{
    return Engine::Options().layout == ScreenLayout::Web ? "WebPlayer" : "Android";
}

// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED = Preferences::Declare(LANGUAGE, Preferences::Text(256));

// "{{name|one|more}}" is the word that agrees with the count that "name" holds: "one" for a count of 1, "more" for any
// other, so that a text reads "1 follower is" and "2 followers are".
std::string AgreeWithCount(std::string text, const std::string& name, const std::string& count)
{
    // With the name "n", "{{n|vote|votes}}" becomes "vote" for the count "1" and "votes" for "2",
    // "0" or "1.0", since the count is compared as text.
    const std::string opening = "{{" + name + "|";
    for (std::size_t start = text.find(opening); start != std::string::npos; start = text.find(opening, start))
    {
        const std::size_t one = start + opening.size();
        const std::size_t bar = text.find('|', one);
        const std::size_t end = text.find("}}", one);
        // An unfinished choice, or one whose bar only turns up after the closing braces, ends the
        // search and leaves the rest of the text as it is.
        if (bar == std::string::npos || end == std::string::npos || bar > end)
            break;
        const std::string word = count == "1" ? text.substr(one, bar - one) : text.substr(bar + 1, end - bar - 1);
        text.replace(start, end + 2 - start, word);
        // The search resumes behind the inserted word, so a word that itself contains the opening
        // isn't expanded again.
        start += word.size();
    }
    return text;
}
}

Task LocalizationManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    if (const Asset table = Assets::Find(BUILT_IN_TABLE, AssetKind::Text))
    {
        Load(table.Read());
        m_builtIn = m_table;
    }
    else
        Log::Error("Localization CSV is not set.");
    // Set even when the table is missing: HasText then answers without a warning, and GetText,
    // finding nothing loaded, turns to LoadFallback.
    initialized = true;
    co_await NextFrame();
}

void LocalizationManager::LoadCSV(std::string_view txt)
{
    // A CSV that the table rejects leaves the earlier texts in place; the signal goes out either
    // way.
    Load(txt);
    OnLocalizationUpdated();
}

std::string LocalizationManager::GetText(std::string_view key, const Replacements& replacements)
{
    if (!m_table.IsLoaded())
        LoadFallback();
    std::string text = m_table.Exists(key) ? m_table.Get(key, PlatformRow()) : "";
    if (text.empty() && m_builtIn.Exists(key))
    {
        // The copy follows the working table's language only if it has that column. Without this
        // check it would warn and drop to its first language.
        if (std::ranges::count(m_builtIn.languages(), m_table.language) > 0)
            m_builtIn.language = m_table.language;
        text = m_builtIn.Get(key, PlatformRow());
    }
    else if (!m_table.Exists(key))
        return fmt::format("<{}>", key);
    // The plain value goes in before the word is chosen, and a later name also sees what earlier
    // values brought into the text.
    for (const auto& [name, value] : replacements)
        text = AgreeWithCount(Strings::Replace(text, "{{" + name + "}}", value), name, value);
    return text;
}

bool LocalizationManager::HasText(std::string_view key) const
{
    if (!initialized)
        Log::Warning("{} is not initialized yet.", GetTypeName());
    // Before Initialize the answer is false even for a key that GetText could already resolve.
    return initialized && (m_table.Exists(key) || m_builtIn.Exists(key));
}

std::string LocalizationManager::GetPrefixedText(std::string_view key, std::string_view prefix,
                                                 const Replacements& replacements)
{
    return GetText(std::string(prefix).append(key), replacements);
}

bool LocalizationManager::HasPrefixedText(std::string_view key, std::string_view prefix) const
{
    return HasText(std::string(prefix).append(key));
}

void LocalizationManager::Load(std::string_view csv)
{
    // A language already in use survives a reload; the stored one is read only while none is set.
    if (m_table.language.empty())
        m_table.language = LocalStorage::Get(LANGUAGE, "");
    m_table.LoadCsv(csv);
}

void LocalizationManager::LoadFallback()
{
    const std::string language = m_table.language = LocalStorage::Get(LANGUAGE, "English");
    if (const Asset table = AssetBundleManager::LoadConfig("DefaultStrings"))
        m_table.LoadCsv(table.Read());
    else if (const Asset pairs = Assets::Find(language, AssetKind::Text))
    {
        // Such a file holds a single language and is found under its name, so the name serves as
        // the language of the table too.
        m_table.LoadPairs(pairs.Read(), language);
        LocalStorage::Set(LANGUAGE, language);
    }
    if (!m_table.IsLoaded())
        Log::Error("No localization data present");
}
}
