/*
 * Defines the crash reporting interface, in which the user and debug setters all go through
 * SetKeyValue and ThrowNonFatal through RecordCustomException, so an implementation supplies just
 * the pure virtual methods.
 */
#pragma once

#include "services/Service.h"

#include <string_view>

namespace landslide
{
class CrashReporter : public Service<CrashReporter>
{
public:
    virtual void Start() = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void SetKeyValue(std::string_view key, std::string_view value) = 0;
    virtual void RecordCustomException(std::string_view name, std::string_view reason, std::string_view stackTrace) = 0;
    /* An override must not return, since returning from a noreturn function is undefined
       behaviour. */
    [[noreturn]] virtual void Crash() = 0;

    void SetUserIdentifier(std::string_view identifier) { SetKeyValue("userIdentifier", identifier); }
    void SetUserName(std::string_view name) { SetKeyValue("userName", name); }
    void SetUserEmail(std::string_view email) { SetKeyValue("userEmail", email); }
    void SetDebugMode(bool debugMode) { SetKeyValue("debugMode", debugMode ? "True" : "False"); }
    void ThrowNonFatal() { RecordCustomException("NonFatal", "Requested by the game.", ""); }
};
}
