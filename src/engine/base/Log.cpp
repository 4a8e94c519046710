#include "engine/base/Log.h"

#include "engine/base/Signal.h"
#include "engine/tasks/Workers.h"

#include <array>
#include <cstdio>

namespace landslide::Log
{
namespace
{
Echo echo = Echo::Problems;
bool announcing = false;

void Print(const LogEntry& entry)
{
    static constexpr std::array LABELS{"error", "assert", "warning", "info", "exception"};
    const bool problem = entry.type != LogType::Log && entry.type != LogType::Warning;
    if (echo == Echo::Everything || (echo == Echo::Problems && problem))
        std::fputs(fmt::format("{}: {}\n", LABELS[static_cast<std::size_t>(entry.type)], entry.message).c_str(),
                   stderr);
}
}

void Write(LogType type, std::string message)
{
    if (!Workers::IsMainThread())
        return Workers::PostToMainThread(Callback<>::Unowned([type, message] { Write(type, message); }));

    const LogEntry entry{type, std::move(message)};
    Print(entry);
    if (std::exchange(announcing, true))
        return;
    MessageLogged()(entry);
    announcing = false;
}

Signal<const LogEntry&>& MessageLogged()
{
    static Signal<const LogEntry&> signal;
    return signal;
}

void SetEcho(Echo newEcho)
{
    echo = newEcho;
}

void CurrentException()
{
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Write(LogType::Exception, error.what());
    }
    catch (...)
    {
        Write(LogType::Exception, "Unknown exception.");
    }
}
}
