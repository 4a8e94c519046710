/*
 * Builds resource rewards, reads typed values out of a reward's parameters, and refuses parameters
 * that are out of range. Text, Amount and Number look a key up without changing the record, and
 * each has its own answer for a missing one. CheckRecord applies the limits to a whole record;
 * loot entries pass through it too.
 */
#include "rules/rewards/RewardConfig.h"

#include "core/config/ContentRanges.h"
#include "engine/base/WholeNumber.h"

namespace landslide
{
RewardConfig RewardConfig::OfResource(std::string_view resourceType, const BigInteger& amount)
{
    // The amount is stored as text because Amount reads it back through Text, which accepts only
    // strings.
    return {RewardType::Resource, {{"resourceType", resourceType}, {"resourceAmount", amount.ToString()}}};
}

std::string RewardConfig::Text(std::string_view key) const
{
    const Json* value = parameters.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : "";
}

std::optional<BigInteger> RewardConfig::Amount(std::string_view key) const
{
    // Empty only when the key is absent; a text that cannot be read still gives a value.
    return parameters.contains(key) ? std::optional(BigInteger::ParseOrZero(Text(key))) : std::nullopt;
}

namespace
{
// A number, or a text that reads as one, such as "-5" or "-1e9"; not a text that is no number, such as "--5".
bool IsBelowZero(const Json& value)
{
    if (value.is_number())
        return value.to_number<double>() < 0;
    return value.is_string() && WholeNumber::Read(value.get_string(), 0).fault == WholeNumber::NEGATIVE;
}

// Those that Amount reads; a text that it cannot read as a whole amount would pay 0.
bool IsAmountParameter(std::string_view key)
{
    // The underscore matters: "resourceAmount_2" counts as an amount, "resourceAmounts" does not.
    return key == "resourceAmount" || key == "amount" || key.starts_with("resourceAmount_");
}
}

void CheckRecord(const RewardConfig& reward)
{
    for (const auto& [key, value] : reward.parameters)
        if (IsBelowZero(value))
            detail::RefuseValue(fmt::format("The {} of a reward", std::string_view(key)), value, "0 or more");
    for (const auto& [key, value] : reward.parameters)
        if (IsAmountParameter(key) && value.is_string())
            ReadInRange(fmt::format("The {} of a reward", std::string_view(key)), value, ContentRanges::AMOUNT);
    // The fallback of -1 turns an unreadable count, such as 3000000000, into a refusal. The
    // contains test comes first because an absent key would read as -1 too.
    for (const std::string_view key : COUNT_PARAMETERS)
        if (reward.parameters.contains(key) && reward.Number(key, -1) < 0)
            detail::RefuseValue(fmt::format("The {} of a reward", key), reward.parameters.at(key),
                                "a whole number from 0 to 2147483647");
}

int RewardConfig::Number(std::string_view key, int fallback) const
{
    const Json* value = parameters.if_contains(key);
    return value && value->is_primitive() ? Strings::Parse<int>(FromJson<std::string>(*value)).value_or(fallback)
                                          : fallback;
}
}
