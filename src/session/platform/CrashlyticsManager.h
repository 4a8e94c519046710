/*
 * Declares the singleton through which the game reaches the crash reporter: Initialize reads the
 * config and must come first, and the other calls are then forwarded or dropped.
 */
#pragma once

#include "core/config/EnvironmentManager.h"

namespace landslide
{
class CrashReporter;

// Makes every call to the crash reporter safe before it has started, and without it.
class CrashlyticsManager : public ServiceSingleton<CrashlyticsManager>
{
public:
    void Initialize();

    void Log(std::string_view message);
    void SetKeyValue(std::string_view key, std::string_view value);
    void SetUserIdentifier(std::string_view identifier);
    void SetUserName(std::string_view name);
    void SetUserEmail(std::string_view email);
    void SetDebugMode(bool debugMode);
    void RecordCustomException(std::string_view name, std::string_view reason, std::string_view stackTrace);
    void ThrowNonFatal();
    void Crash();

    EnvironmentNode environment;
    // True once Initialize has run to its end, even if reporting is disabled.
    bool initialized = false;
    bool enableInEditor = false;

private:
    // Defined in the source file, so it can be used only there.
    template<class Operation, class... Args>
    void Forward(Operation operation, Args... args) const;
};
}
