#include "rules/rewards/RewardConfig.h"

namespace landslide
{
RewardConfig RewardConfig::OfResource(std::string_view resourceType, const BigInteger& amount)
{
    return {RewardType::Resource, {{"resourceType", resourceType}, {"resourceAmount", amount.ToString()}}};
}

std::string RewardConfig::Text(std::string_view key) const
{
    const Json* value = parameters.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : "";
}

std::optional<BigInteger> RewardConfig::Amount(std::string_view key) const
{
    return parameters.contains(key) ? std::optional(BigInteger::ParseOrZero(Text(key))) : std::nullopt;
}

int RewardConfig::Number(std::string_view key, int fallback) const
{
    const Json* value = parameters.if_contains(key);
    return value && value->is_primitive() ? Strings::Parse<int>(FromJson<std::string>(*value)).value_or(fallback)
                                          : fallback;
}
}
