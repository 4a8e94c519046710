/*
 * Log helpers that funnel through ConditionalLog, whose body is compiled out when NDEBUG is
 * defined; LogObject goes straight to the logger.
 */
#pragma once

#include "core/config/JsonUtil.h"
#include "engine/base/Log.h"

namespace landslide
{
// Aids for development; all but LogObject do nothing in a release build.
namespace DebugUtil
{
inline void ConditionalLog([[maybe_unused]] bool doLogMessage, [[maybe_unused]] std::string_view message)
{
#ifndef NDEBUG
    if (doLogMessage)
        Log::Info("{}", message);
#endif
}

inline void Assert(bool comparison, std::string_view message = "")
{
    // The condition is turned round, because a check speaks up when its comparison is false.
    ConditionalLog(!comparison, Strings::Trim(fmt::format("[ASSERTION FAILED] {}", message)));
}

inline void Warn(bool comparison, std::string_view message)
{
    ConditionalLog(!comparison, fmt::format("[WARNING TRIGGERED] {}", message));
}

// Lookup of a name before :: skips functions, so Log::Info in this namespace still means the
// engine's logger.
inline void Log(std::string_view message)
{
    ConditionalLog(true, message);
}

template<class T>
void LogObject(const T& record)
{
    Log::Info("{}", JsonUtil::ConvertToJSONStringReadable(record));
}
}
}
