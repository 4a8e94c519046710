#include "rules/prerequisites/PrerequisiteHelper.h"

#include "core/config/ContentRanges.h"
#include "core/config/DictParserUtil.h"
#include "core/downloads/DownloadManager.h"
#include "core/time/TimeManager.h"

namespace landslide
{
namespace PrerequisiteHelper
{
namespace
{
struct Condition
{
    Check check;
    Describe describe;
    const Range<int>* range;
};

// A record without the number or the flag that its type compares with fails, whatever the default would give.
template<class Check>
bool PassesWhole(Check check)
{
    DictParserUtil::TakeMissingBoolOrInt();
    const bool passes = check();
    return !DictParserUtil::TakeMissingBoolOrInt() && passes;
}

// Asked for every row in every frame, so it copies nothing.
std::string_view TypeOf(const Dictionary& prereq)
{
    const Json* type = prereq.if_contains(DictParserKey::TYPE);
    return type && type->is_string() ? std::string_view(type->get_string()) : "";
}
}

void Register(std::string_view type, Check check, Describe describe, const Range<int>* range)
{
    Registry<Condition>::Add(type, {check, describe, range});
}

bool IsRegistered(std::string_view type)
{
    return Registry<Condition>::Find(type) != nullptr;
}

bool CheckPrerequisites(const Prerequisites& prereqs, const std::vector<std::string>* optionalTypes)
{
    const auto passes = [optionalTypes](const Dictionary& prereq)
    {
        const bool skipped =
            prereq.empty() || (optionalTypes && std::ranges::count(*optionalTypes, TypeOf(prereq)) == 0);
        return skipped || CheckPrerequisite(prereq);
    };
    return std::ranges::all_of(prereqs, passes);
}

bool CheckPrerequisite(const Dictionary& prereq)
{
    const Condition* condition = Registry<Condition>::Find(TypeOf(prereq));
    if (!condition)
        Log::Warning("Unhandled prerequisite type {}", TypeOf(prereq));
    return PassesWhole([&] { return condition && condition->check(prereq); });
}

// With "bool" true it passes once the time is up; with false until then, and also before the timer starts.
bool CheckTimer(const Dictionary& prereq, std::int64_t started)
{
    using namespace DictParserUtil;
    return PassesWhole(
        [&]
        {
            const bool elapsed = ServerTime() >= SaturatedTimeSum(started, ParseInt(prereq));
            return ParseBool(prereq) ? started > 0 && elapsed : started == 0 || !elapsed;
        });
}

Prerequisites GetPrerequisites(const Prerequisites& prereqs, std::string_view type)
{
    Prerequisites matches;
    std::ranges::copy_if(prereqs, std::back_inserter(matches), [type](const auto& one) { return TypeOf(one) == type; });
    return matches;
}

bool HasPrerequisite(const Prerequisites& prereqs, std::string_view type)
{
    return std::ranges::count(prereqs, type, TypeOf) > 0;
}

const Dictionary* GetExpirationTimerPrerequisite(const Prerequisites& prereqs)
{
    for (const Dictionary& prereq : prereqs)
        if (TypeOf(prereq) == PrerequisiteType::TIMER && !DictParserUtil::ParseBool(prereq))
            return &prereq;
    return nullptr;
}

Prerequisites GetConnected(const Dictionary& prereq)
{
    Prerequisites entries;
    if (const Json* list = prereq.if_contains("prerequisites"); list && list->is_array())
        for (const Json& entry : list->get_array())
            if (entry.is_object())
                entries.push_back(entry.get_object());
    return entries;
}

std::string LocalizePrerequisite(const Dictionary& prereq)
{
    if (prereq.empty())
        return "";
    std::string key = fmt::format("prereq_{}", TypeOf(prereq));
    Replacements replacements;
    if (const Condition* condition = Registry<Condition>::Find(TypeOf(prereq)); condition && condition->describe)
        replacements = condition->describe(prereq, key);
    else
        Log::Warning("Unhandled prerequisite type {}", TypeOf(prereq));
    return Localize(key, replacements);
}
}

namespace
{
void CheckRanges(const Dictionary& prereq)
{
    using namespace PrerequisiteHelper;
    const Json* value = prereq.if_contains(DictParserKey::INT);
    const auto* condition = Registry<Condition>::Find(TypeOf(prereq));
    // A type that the game does not know fails for good, and its row never shows. In play it may come from a later
    // version's content, whose other rows and files still play; a version that is being judged is refused for it. The
    // types are known once the rules are registered, which every game does before it reads content.
    if (!condition && !prereq.empty() && IsRegistered(PrerequisiteType::START) && DownloadManager::IsGivenVersion())
        throw JsonError(fmt::format(
            "{} is no type of prerequisite that the game knows",
            FormatJson(prereq.contains(DictParserKey::TYPE) ? prereq.at(DictParserKey::TYPE) : Json(nullptr))));
    if (const Json* list = prereq.if_contains("prerequisites"))
        detail::CheckSize("prerequisites", *list, Prerequisites::MOST_ENTRIES);
    if (value && condition && condition->range)
        ReadInRange(fmt::format("The int of a {}", TypeOf(prereq)), *value, *condition->range);
    if (const Json* amount = prereq.if_contains(DictParserKey::BIG_INT))
        ReadInRange(fmt::format("The bigInt of a {}", TypeOf(prereq)), *amount, ContentRanges::AMOUNT);
    for (const Dictionary& connected : GetConnected(prereq))
        CheckRanges(connected);
}
}

void ReadJson(const Json& json, Prerequisites& prereqs)
{
    prereqs.clear();
    detail::CheckSize("The list", json, Prerequisites::MOST_ENTRIES);
    for (const Json& entry : detail::ArrayOf(json))
        CheckRanges(prereqs.emplace_back(FromJson<Dictionary>(entry)));
}
}
