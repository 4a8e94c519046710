/*
 * Finds a configuration text, parses it with the function the caller hands in, and keeps the
 * result by directory and key. Read also remembers that function, which lets ReadInPlaceOf read
 * another file as the same type of record. Parse errors are logged and end as an empty record, not
 * as an exception.
 */
#include "core/config/ConfigManager.h"

#include "bignum/BigInteger.h"
#include "core/assets/AssetBundleManager.h"

namespace landslide
{
namespace
{
Asset FindText(std::string_view directory, std::string_view key)
{
    // LoadConfig is asked first. After that, "config" and "audio" are looked up as
    // data/config/audio and then as config/audio.
    Asset text = AssetBundleManager::LoadConfig(key);
    for (const char* root : {"data/", ""})
        if (!text)
            text = AssetBundleManager::Load(fmt::format("{}{}/{}", root, directory, key), AssetKind::Text);
    return text;
}
}

const std::any& ConfigManager::Read(std::string_view directory, std::string_view key, bool suppressError,
                                    std::any (*parse)(const Json&))
{
    // Indexing creates the entry even when the file proves to be missing, so FilesRead lists it
    // too. An entry left empty is read again on the next call.
    std::any& record = m_cache[directory][key];
    m_parsers[directory][key] = parse;
    if (!record.has_value())
        record = ReadUncached(directory, key, suppressError, parse);
    return record;
}

std::any ConfigManager::ReadUncached(std::string_view directory, std::string_view key, bool suppressError,
                                     std::any (*parse)(const Json&))
{
    Asset text = FindText(directory, key);
    if (!text && !suppressError)
        Log::Error("Failed to load config {}", Log::Cut(key));
    // A downloaded file that is not such a record gives way to the built-in one, so that bad content cannot stop
    // every start.
    std::any record;
    // Only an exception makes TryParse give false. A JSON null counts as read, so it ends the loop
    // with an empty record and no error.
    while (text && !TryParse(text, key, parse, record) && AssetBundleManager::instance().RefuseDownloaded(text))
        text = FindText(directory, key);
    return record;
}

std::vector<std::string> ConfigManager::FilesRead() const
{
    std::vector<std::string> files;
    for (const auto& [directory, records] : m_cache)
        for (const auto& [key, record] : records)
            files.push_back(fmt::format("{}/{}", directory, key));
    return files;
}

bool ConfigManager::ReadInPlaceOf(std::string_view key, std::string_view replacement)
{
    for (const auto& [directory, parsers] : m_parsers)
        if (const auto* parse = parsers.Find(key))
        {
            const std::string read = directory;
            // Read adds to the maps being walked, so the search ends right after it. The new
            // record is kept under the replacement's own name.
            Read(read, replacement, false, *parse);
            return true;
        }
    return false;
}

bool ConfigManager::TryParse(const Asset& text, std::string_view key, std::any (*parse)(const Json&), std::any& record)
{
    try
    {
        const std::string written = text.Read();
        // As a save is: written out in full, the numbers of a file are in its text.
        const JsonDigitsAllowance allowance(written.size());
        if (const Json json = ParseJson(written); !json.is_null())
            record = parse(json);
        return true;
    }
    catch (const std::exception& error)
    {
        Log::Error("Failed to deserialize config {}: {}", Log::Cut(key), error.what());
        return false;
    }
}
}
