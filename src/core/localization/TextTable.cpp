/*
 * Stores texts by key with one column for each language, read from a CSV or from the "key=value"
 * lines of a single language. Get tries the platform's own row before the common one. A load must
 * have succeeded before Get, which needs at least one language.
 */
#include "core/localization/TextTable.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace landslide
{
bool TextTable::LoadCsv(std::string_view csv)
{
    const std::vector<CsvRow> rows = ReadCsv(csv);
    // The header needs the key column and at least one language. A rejected CSV returns before
    // anything is changed.
    if (rows.empty() || rows.front().size() < 2)
        return false;
    m_languages.assign(rows.front().begin() + 1, rows.front().end());
    if (language.empty())
        language = m_languages.front();

    m_texts.clear();
    for (auto row = rows.begin() + 1; row != rows.end(); ++row)
    {
        if (row->size() < 2 || row->front().empty())
            continue;
        CsvRow& texts = m_texts[row->front()];
        // Accepted rows are never left empty, so a filled one means a repeated key, and the later
        // row wins.
        if (!texts.empty())
            Log::Warning("Localization key '{}' is already present", row->front());
        texts.assign(row->begin() + 1, row->end());
        // Short rows are padded with empty cells and long ones cut, so a column index from the
        // header is valid in every row.
        texts.resize(m_languages.size());
    }
    return true;
}

void TextTable::LoadPairs(std::string_view text, const std::string& onlyLanguage)
{
    language = onlyLanguage;
    m_languages = {language};
    m_texts.clear();
    // Only the first equals sign divides a line: "a=b=c" stores "b=c" under "a". Lines without one
    // are skipped.
    for (const std::string_view line : Strings::Split(text, '\n'))
        if (const auto equals = line.find('='); equals != std::string_view::npos && !line.starts_with("//"))
            m_texts[Strings::Trim(line.substr(0, equals))] = {std::string(Strings::Trim(line.substr(equals + 1)))};
}

bool TextTable::Exists(std::string_view key) const
{
    return m_texts.contains(key) || m_texts.contains(std::string(key) + " Mobile");
}

std::string TextTable::Get(std::string_view key, std::string_view platform)
{
    const std::size_t column = Column();
    // The row "Title__Android" beats "Title" on that platform, and its cell is returned even if
    // empty.
    if (const CsvRow* texts = m_texts.Find(std::string(key).append("__").append(platform)))
        return (*texts)[column];
    const CsvRow* texts = m_texts.Find(key);
    // An untranslated cell shows the text of the first language instead.
    return !texts ? std::string(key) : (*texts)[column].empty() ? texts->front() : (*texts)[column];
}

std::size_t TextTable::Column()
{
    if (const auto column = std::ranges::find(m_languages, language); column != m_languages.end())
        return column - m_languages.begin();
    Log::Warning("Language not found: {}", language);
    // Keeping the first language from here on means that the warning isn't repeated at every
    // lookup.
    language = m_languages.front();
    return 0;
}
}
