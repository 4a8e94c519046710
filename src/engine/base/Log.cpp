/*
 * Sends log entries to the standard error stream and to subscribers, and escapes outside text so
 * that it stays on one line. Write passes a worker's entry to the main thread, where it is printed
 * before it is announced. Cut trims a text and leaves the rest to Escaped, which walks it one
 * UTF-8 sequence at a time.
 */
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
    // Indexed by LogType, so the order must follow that enumeration.
    static constexpr std::array LABELS{"error", "assert", "warning", "info", "exception"};
    const bool problem = entry.type != LogType::Log && entry.type != LogType::Warning;
    if (echo == Echo::Everything || (echo == Echo::Problems && problem))
        std::fputs(fmt::format("{}: {}\n", LABELS[static_cast<std::size_t>(entry.type)], entry.message).c_str(),
                   stderr);
}

// The length of the UTF-8 sequence that begins the text, or 0 when it is not one.
std::size_t SequenceLength(std::string_view text)
{
    // The first byte is read without a check, so the text must not be empty.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    const bool refused = (lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) ||
                         (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90);
    return refused ? 0 : length;
}

std::string EscapeOf(unsigned char byte)
{
    switch (byte)
    {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return fmt::format("\\x{:02x}", byte);
    }
}
}

std::string Cut(std::string_view text, std::size_t most)
{
    if (text.size() <= most)
        return Escaped(text);
    // Trimming counts bytes before escaping. With most at 200 and a three-byte character starting
    // at byte 199, shown steps back to 199, and a text of 300 bytes reports 101 more.
    std::size_t shown = most;
    // Not within a character.
    while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80)
        --shown;
    return fmt::format("{}... ({} bytes more)", Escaped(text.substr(0, shown)), text.size() - shown);
}

std::string Escaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty())
    {
        const std::size_t length = SequenceLength(text);
        const auto lead = static_cast<unsigned char>(text.front());
        // The C1 controls too, which some readers take for a line's end.
        const bool control = length == 0 || (length == 1 && (lead < 0x20 || lead == 0x7F)) ||
                             (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0);
        if (control && length == 2)
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[1]));
        else if (control)
            escaped += EscapeOf(lead);
        else
            escaped.append(text.substr(0, length));
        // A byte that begins no sequence is skipped alone, so the loop always advances and valid
        // text after it survives.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return escaped;
}

void Write(LogType type, std::string message)
{
    if (!Workers::IsMainThread())
        return Workers::PostToMainThread(Callback<>::Unowned([type, message] { Write(type, message); }));

    const LogEntry entry{type, std::move(message)};
    Print(entry);
    // The signal catches what a subscriber throws and logs it through Write again. The flag is
    // still set then, so that entry is printed but not announced, which keeps the two from calling
    // each other without end.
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

// Rethrows to learn the type, so it must be called from within a catch handler; with no exception
// being handled, the rethrow ends the program.
void CurrentException()
{
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Write(LogType::Exception, Escaped(error.what()));
    }
    catch (...)
    {
        Write(LogType::Exception, "Unknown exception.");
    }
}
}
