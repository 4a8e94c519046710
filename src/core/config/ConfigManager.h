#pragma once

#include "core/config/RangeCoverage.h"
#include "core/lifecycle/ServiceSingleton.h"
#include "engine/base/Registry.h"
#include "engine/json/Json.h"

#include <any>

namespace landslide
{
struct Asset;

// Reads each configuration record once. Every caller shares that one record, until a hard restart.
class ConfigManager : public ServiceSingleton<ConfigManager>
{
public:
    // Null when the file is missing or does not parse. Only the first of those errors can be suppressed.
    template<class T>
    static std::shared_ptr<T> GetConfig(std::string_view directory, std::string_view key, bool suppressError = false)
    {
        const std::any& record = instance().Read(directory, key, suppressError, &Parse<T>);
        return record.has_value() ? std::any_cast<std::shared_ptr<T>>(record) : nullptr;
    }

    // A record read and kept for nobody, with no error for a missing file. A record read before the experiments are
    // ready would be kept without their variants.
    template<class T>
    static std::shared_ptr<T> PeekConfig(std::string_view directory, std::string_view key)
    {
        const std::any record = ReadUncached(directory, key, true, &Parse<T>);
        return record.has_value() ? std::any_cast<std::shared_ptr<T>>(record) : nullptr;
    }

    // Every file that was read, as "directory/key", whether or not it was found and read as its record.
    std::vector<std::string> FilesRead() const;
    // Reads the file named replacement as the record of the file named key that was read, as an experiment's variant
    // is read in its place. False when no file of that name has been read.
    bool ReadInPlaceOf(std::string_view key, std::string_view replacement);

private:
    // A file that is a list, such as a list of upgrades, holds at most this many records; the longest shipped holds
    // 112.
    static constexpr std::size_t MOST_RECORDS = 10'000;

    template<class T>
    static std::any Parse(const Json& json)
    {
        if constexpr (!detail::Record<T> && requires { typename T::value_type; })
            detail::CheckSize("The file", json, MOST_RECORDS);
        return FromJson<std::shared_ptr<T>>(json);
    }

    const std::any& Read(std::string_view directory, std::string_view key, bool suppressError,
                         std::any (*parse)(const Json&));
    static std::any ReadUncached(std::string_view directory, std::string_view key, bool suppressError,
                                 std::any (*parse)(const Json&));
    static bool TryParse(const Asset& text, std::string_view key, std::any (*parse)(const Json&), std::any& record);

    StringMap<StringMap<std::any>> m_cache;
    StringMap<StringMap<std::any (*)(const Json&)>> m_parsers;
};

// A file that a loader reads as its record. Each area registers every one of its own, also those that a boot does not
// open, so that the content check reads each file that a version can carry.
struct ConfigFile
{
    std::string directory;
    std::string key;
    void (*read)(std::string_view directory, std::string_view key);
    std::vector<std::string> (*unbounded)();
};

template<class T>
void RegisterConfig(std::string_view directory, std::string_view key)
{
    Registry<ConfigFile>::Add(fmt::format("{}/{}", directory, key),
                              {std::string(directory), std::string(key),
                               [](std::string_view directory, std::string_view key)
                               { ConfigManager::GetConfig<T>(directory, key); }, &RangeCoverage::Unbounded<T>});
}
}
