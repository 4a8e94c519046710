#include "core/assets/SpriteManager.h"
#include "core/localization/TextTable.h"
#include "core/text/Csv.h"
#include "engine/Engine.h"
#include "engine/storage/TemporaryFolder.h"

#include <cstdint>

// The sprite table belongs to a manager, which needs a scene to live in.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    using namespace landslide;
    Log::SetEcho(Log::Echo::Nothing);
    static const TemporaryFolder folder;
    static const Engine engine(EngineOptions{.dataFolder = folder.path(), .manualClockStart = 0});
    return 0;
}

// A table as the localization and the sprites read it, then asked for each of its keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace landslide;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<CsvRow> rows = ReadCsv(text);

    TextTable table;
    if (table.LoadCsv(text))
        for (const CsvRow& row : rows)
        {
            table.language = row.back();
            table.Get(row.front(), "Mobile");
        }
    table.LoadPairs(text, "English");
    for (const CsvRow& row : rows)
        table.Get(row.front(), "");

    SpriteManager& sprites = SpriteManager::instance();
    sprites.LoadCSV(text);
    for (const CsvRow& row : rows)
        sprites.GetSpriteName(row.front(), true);
    return 0;
}
