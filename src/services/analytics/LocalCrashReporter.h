#pragma once

#include "engine/base/Signal.h"
#include "services/BoundedLog.h"
#include "services/analytics/CrashReporter.h"

#include <deque>

namespace landslide
{
// Writes every exception to a file, with the keys and the last lines that led up to it.
class LocalCrashReporter : public CrashReporter, public Trackable
{
public:
    explicit LocalCrashReporter(const std::filesystem::path& dataFolder)
        : reports(dataFolder / "logs" / "crash_reports.jsonl")
    {
    }

    void Start() override;
    void Log(std::string_view message) override;
    void SetKeyValue(std::string_view key, std::string_view value) override { keys[key] = value; }
    void RecordCustomException(std::string_view name, std::string_view reason, std::string_view stackTrace) override;
    [[noreturn]] void Crash() override;

    Dictionary keys;
    BoundedLog reports;

private:
    void OnLogged(const LogEntry& entry);

    std::deque<std::string> m_lines;
    bool m_started = false;
};
}
