/*
 * Keeps recent log lines and appends a report for each exception, whether the game records it or
 * OnLogged receives it.
 */
#include "services/analytics/LocalCrashReporter.h"

namespace landslide
{
void LocalCrashReporter::Start()
{
    // A second Start must not subscribe again, or each logged exception would be reported twice.
    if (!std::exchange(m_started, true))
        landslide::Log::MessageLogged().Add(this, &LocalCrashReporter::OnLogged);
}

void LocalCrashReporter::Log(std::string_view message)
{
    constexpr std::size_t MAX_LINES = 50;
    m_lines.emplace_back(message);
    // The 51st line pushes out the oldest.
    if (m_lines.size() > MAX_LINES)
        m_lines.pop_front();
}

void LocalCrashReporter::RecordCustomException(std::string_view name, std::string_view reason,
                                               std::string_view stackTrace)
{
    reports.Append(name, {{"reason", reason}, {"stackTrace", stackTrace}, {"keys", keys}, {"log", WriteJson(m_lines)}});
}

void LocalCrashReporter::Crash()
{
    // Must come first, since nothing runs after abort.
    RecordCustomException("Crash", "Requested by the game.", "");
    std::abort();
}

void LocalCrashReporter::OnLogged(const LogEntry& entry)
{
    if (entry.type == LogType::Exception)
        RecordCustomException("Exception", entry.message, "");
}
}
