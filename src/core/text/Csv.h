#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace landslide
{
using CsvRow = std::vector<std::string>;

// The dialect of the game's tables: a quoted cell may hold commas, line ends and doubled quotes, and \n anywhere is a
// line break. Blank lines are skipped. Any text is some table, so this never fails.
std::vector<CsvRow> ReadCsv(std::string_view text);
}
