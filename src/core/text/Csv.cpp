/*
 * Splits text into rows of cells by cutting pieces off the front of one shrinking view.
 */
#include "core/text/Csv.h"

#include "engine/base/Strings.h"

namespace landslide
{
namespace
{
bool Take(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

std::string_view TakeUntil(std::string_view& text, std::string_view stops)
{
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string TakeCell(std::string_view& text)
{
    std::string cell;
    for (bool quoted = Take(text, "\""); quoted; cell += quoted ? "\"" : "")
    {
        // For "a""b" the first pass adds a and, as two quotes follow, one quote; the second adds b
        // and ends. A quote never closed takes the rest of the text.
        cell += TakeUntil(text, "\"");
        quoted = Take(text, "\"") && Take(text, "\"");
    }
    cell += TakeUntil(text, ",\r\n");
    return Strings::Replace(cell, "\\n", "\n");
}
}

std::vector<CsvRow> ReadCsv(std::string_view text)
{
    std::vector<CsvRow> rows;
    Take(text, "\xEF\xBB\xBF");
    while (!text.empty())
    {
        // Skips line ends and other control characters before a row. The cast keeps UTF-8 bytes
        // from counting as negative where char is signed.
        if (static_cast<unsigned char>(text.front()) < ' ')
        {
            text.remove_prefix(1);
            continue;
        }
        CsvRow& row = rows.emplace_back();
        do
            row.push_back(TakeCell(text));
        while (Take(text, ","));
    }
    return rows;
}
}
