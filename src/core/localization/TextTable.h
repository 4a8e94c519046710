#pragma once

#include "core/text/Csv.h"
#include "engine/base/OrderedMap.h"

namespace landslide
{
// Texts by key, in each language.
class TextTable
{
public:
    // Replaces the whole table. A text without a header of at least one language is refused.
    bool LoadCsv(std::string_view csv);
    // One language, from lines of "key = value".
    void LoadPairs(std::string_view text, const std::string& language);

    bool IsLoaded() const { return !m_languages.empty(); }
    const CsvRow& languages() const { return m_languages; }
    bool Exists(std::string_view key) const;
    // The key itself when there is no such text.
    std::string Get(std::string_view key, std::string_view platform);

    // Settled at the first load, unless it has been set before.
    std::string language;

private:
    std::size_t Column();

    CsvRow m_languages;
    StringMap<CsvRow> m_texts;
};
}
