#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace landslide
{
template<class... Args>
class Signal;

enum class LogType
{
    Error,
    Assert,
    Warning,
    Log,
    Exception,
};

struct LogEntry
{
    LogType type;
    std::string message;
};

namespace Log
{
// Safe on any thread; a worker's entries are delivered on the main thread.
void Write(LogType type, std::string message);

// Raised for every entry, except those that a subscriber writes while it is being told of one.
Signal<const LogEntry&>& MessageLogged();

// What is also printed to the standard error stream.
enum class Echo
{
    Nothing,
    Problems,
    Everything,
};
void SetEcho(Echo echo);

template<class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogType::Log, fmt::format(text, std::forward<Args>(args)...));
}

template<class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogType::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template<class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogType::Error, fmt::format(text, std::forward<Args>(args)...));
}

// Logs the exception that is being handled.
void CurrentException();
}

// The boundary at which an exception is logged and the frame goes on.
template<class Action>
void Guarded(Action&& action)
{
    try
    {
        action();
    }
    catch (...)
    {
        Log::CurrentException();
    }
}
}
