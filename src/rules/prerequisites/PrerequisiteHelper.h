#pragma once

#include "core/localization/LocalizationManager.h"
#include "rules/prerequisites/PrerequisiteType.h"
#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
namespace PrerequisiteHelper
{
using Check = bool (*)(const Dictionary& prereq);
// Gives the values of the type's sentence, and may add a suffix to its text key.
using Describe = Replacements (*)(const Dictionary& prereq, std::string& key);

// A type without a description has no sentence of its own. A range bounds the "int" value that content gives the type.
void Register(std::string_view type, Check check, Describe describe = nullptr, const Range<int>* range = nullptr);
bool IsRegistered(std::string_view type);

// With optionalTypes, only the entries of those types are checked.
bool CheckPrerequisites(const Prerequisites& prereqs, const std::vector<std::string>* optionalTypes = nullptr);
bool CheckPrerequisite(const Dictionary& prereq);
// When the timer that a "timer" entry reads was started; 0 when it has not been.
std::int64_t GetTimerStart(const Dictionary& prereq);
// A "timer" entry, checked as CheckPrerequisite does but as though its timer had been started at `started`.
bool CheckTimer(const Dictionary& prereq, std::int64_t started);

Prerequisites GetPrerequisites(const Prerequisites& prereqs, std::string_view type);
bool HasPrerequisite(const Prerequisites& prereqs, std::string_view type);
// The first "timer" entry that passes until its time is up.
const Dictionary* GetExpirationTimerPrerequisite(const Prerequisites& prereqs);
// The entries of a "logicalConnector".
Prerequisites GetConnected(const Dictionary& prereq);

std::string LocalizePrerequisite(const Dictionary& prereq);
}

void RegisterPrerequisites();
}
