/*
 * Starts the crash reporter where the settings allow it and passes calls on to it. Initialize sets
 * whether the manager is enabled; the other calls go through Forward, which drops them with a
 * warning before Initialize has finished, and silently while the manager is disabled.
 */
#include "session/platform/CrashlyticsManager.h"

#include "services/analytics/CrashReporter.h"
#include "session/platform/PlatformUtil.h"

namespace landslide
{
void CrashlyticsManager::Initialize()
{
    if (initialized)
        return;
    environment = EnvironmentManager::instance().GetConfigValue("crashlytics");
    // The member function Log hides the logger's name inside this class, hence the qualified form.
    // A missing config only warns, and the steps below still run.
    if (!environment)
        landslide::Log::Warning("Failed to load crashlytics environment config.");
    enableInEditor = environment["enableInEditor"].AsBool();
    // Outside the editor the config's flag does not count: reporting is on.
    SetEnabled(!PlatformUtil::isEditor() || enableInEditor);
    if (IsEnabled())
        CrashReporter::Current().Start();
    // Set when reporting is disabled too, so that Forward then stays silent instead of warning.
    initialized = true;
}

// The member pointer's type is deduced, so an overloaded CrashReporter method could not be passed
// without a cast.
template<class Operation, class... Args>
void CrashlyticsManager::Forward(Operation operation, Args... args) const
{
    if (!initialized)
        landslide::Log::Warning("{} is not initialized yet.", GetTypeName());
    else if (IsEnabled())
        (CrashReporter::Current().*operation)(args...);
}

void CrashlyticsManager::Log(std::string_view message)
{
    Forward(&CrashReporter::Log, message);
}

void CrashlyticsManager::SetKeyValue(std::string_view key, std::string_view value)
{
    Forward(&CrashReporter::SetKeyValue, key, value);
}

void CrashlyticsManager::SetUserIdentifier(std::string_view identifier)
{
    Forward(&CrashReporter::SetUserIdentifier, identifier);
}

void CrashlyticsManager::SetUserName(std::string_view name)
{
    Forward(&CrashReporter::SetUserName, name);
}

void CrashlyticsManager::SetUserEmail(std::string_view email)
{
    Forward(&CrashReporter::SetUserEmail, email);
}

void CrashlyticsManager::SetDebugMode(bool debugMode)
{
    Forward(&CrashReporter::SetDebugMode, debugMode);
}

void CrashlyticsManager::RecordCustomException(std::string_view name, std::string_view reason,
                                               std::string_view stackTrace)
{
    Forward(&CrashReporter::RecordCustomException, name, reason, stackTrace);
}

void CrashlyticsManager::ThrowNonFatal()
{
    Forward(&CrashReporter::ThrowNonFatal);
}

void CrashlyticsManager::Crash()
{
    Forward(&CrashReporter::Crash);
}
}
