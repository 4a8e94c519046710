#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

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

// Texts from outside (a product's name, a field of a file) could forge a line of their own or write bytes that no
// reader of the log expects, so control characters and bytes that are not UTF-8 are written as escapes.
std::string Escaped(std::string_view text);
// Escaped, and cut to its first 200 bytes or so: a field of a file may be of any length, and the line that names it
// is read by people. For a value quoted from outside; what the game puts together, as a path or a refusal's reasons,
// is written whole up to the bound of every text that a line quotes.
std::string Cut(std::string_view text, std::size_t most = 200);
// Past this, any text put into a line is cut, so that a value quoted where no one cut it makes no line of gigabytes.
constexpr std::size_t MOST_QUOTED = 4096;

template<class Arg>
decltype(auto) Quoted(const Arg& arg)
{
    if constexpr (std::is_convertible_v<const Arg&, std::string_view>)
        return Cut(arg, MOST_QUOTED);
    else
        return (arg);
}

// The format is the game's own; each text put into it is quoted.
template<class... Args>
std::string Format(fmt::format_string<Args...> text, const Args&... args)
{
    return [&](const auto&... quoted)
    { return fmt::vformat(static_cast<fmt::string_view>(text), fmt::make_format_args(quoted...)); }(Quoted(args)...);
}

template<class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogType::Log, Format<Args...>(text, args...));
}

template<class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogType::Warning, Format<Args...>(text, args...));
}

template<class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args)
{
    Write(LogType::Error, Format<Args...>(text, args...));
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
