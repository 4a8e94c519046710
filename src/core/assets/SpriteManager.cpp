/*
 * Fills a map of built-in sprites by name and a table of keys from a CSV, then answers lookups in
 * two steps: GetSpriteName turns a key into a name, and GetSprite turns a name into a sprite
 * through Find. Initialize comes first, since it fills both maps. It also subscribes to the bundle
 * updates, after which Find asks the bundles for each name afresh.
 */
#include "core/assets/SpriteManager.h"

#include "core/assets/AssetBundleManager.h"
#include "core/text/Csv.h"

namespace landslide
{
Task SpriteManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    for (const Asset& sprite : Assets::All(AssetKind::Sprite))
        if (m_spritesByName.contains(sprite.name))
            Log::Warning("Duplicate sprite {}", sprite.name);
        else
            m_spritesByName[sprite.name] = {sprite};
    co_await NextFrame();

    if (!missingSprite)
        Log::Warning("No missing sprite is undefined.");
    const Asset table = Assets::Find("data/tables/Sprites", AssetKind::Text);
    if (!table)
    {
        Log::Error("sprites CSV is empty.");
        co_await Halt();
    }
    LoadCSV(table.Read());
    AssetBundleManager::OnAssetsUpdated.Add(this, &SpriteManager::OnAssetsUpdated);
    initialized = true;
    co_await NextFrame();
}

void SpriteManager::LoadCSV(std::string_view text)
{
    const std::vector<CsvRow> rows = ReadCsv(text);
    // A text whose first row is not a pair is rejected before the clear below, so a bad update
    // leaves the old table in place.
    if (rows.empty() || rows.front().size() != 2)
        return;
    m_spriteNamesByKey.clear();
    for (const CsvRow& row : rows)
        if (row.size() != 2)
            Log::Warning("reading sprite config, incorrect row size: {}", row.size());
        else if (m_spriteNamesByKey.contains(row[0]))
            Log::Warning("Duplicate key in sprites file: {} - ignoring", row[0]);
        else
            m_spriteNamesByKey[row[0]] = row[1];
}

Sprite SpriteManager::GetSprite(std::string_view spriteName, std::string_view defaultSpriteName)
{
    // The default is tried only when the name fails, and the warning below needs both to fail, so
    // a found default hides a missing name.
    for (const std::string_view name : {spriteName, defaultSpriteName})
        if (Sprite sprite = Find(name))
            return sprite;
    if (!spriteName.empty())
        Log::Warning("Missing sprite {}", spriteName);
    return missingSprite;
}

std::string SpriteManager::GetSpriteName(std::string_view key, bool suppressDebugLog) const
{
    std::string name = m_spriteNamesByKey.ValueOr(key);
    if (name.empty() && !suppressDebugLog)
        Log::Warning("{} {}", m_spriteNamesByKey.contains(key) ? "Sprite value is empty for" : "Sprite key not found",
                     key);
    return name;
}

Sprite SpriteManager::GetSpriteByKey(std::string_view key, std::string_view defaultSpriteName)
{
    return GetSprite(GetSpriteName(key), defaultSpriteName);
}

// Downloaded content wins over the built-in list; it is asked once for each name, until it changes.
Sprite SpriteManager::Find(std::string_view name)
{
    // The name is recorded before the load, so one that the bundles lack is not asked for on every
    // call. The sprite already in the map then stands.
    if (!name.empty() && m_updatedSprites.emplace(name).second)
        if (const Asset loaded = AssetBundleManager::Load(name, AssetKind::Sprite))
            m_spritesByName[name] = {loaded};
    return m_spritesByName.ValueOr(name);
}
}
