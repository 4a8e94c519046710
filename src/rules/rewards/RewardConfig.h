#pragma once

#include "bignum/BigInteger.h"
#include "engine/json/Json.h"

#include <array>

namespace landslide
{
enum class RewardType
{
    None,
    BankedPrestige,
    Item,
    Resource,
    TimeWarp,
    TimeWarpPack,
    BankAccountDeposit,
    BankAccountWithdrawal,
    Spell,
    ResourceGambling,
    PoliticianGachaBoxPull,
    SurpriseBoxPull,
    GearBox,
    TargetGearBox,
    ItemFromGachaBoxByRarity,
};
BOOST_DESCRIBE_ENUM(RewardType, None, BankedPrestige, Item, Resource, TimeWarp, TimeWarpPack, BankAccountDeposit,
                    BankAccountWithdrawal, Spell, ResourceGambling, PoliticianGachaBoxPull, SurpriseBoxPull, GearBox,
                    TargetGearBox, ItemFromGachaBoxByRarity)

struct RewardConfig
{
    static RewardConfig OfResource(std::string_view resourceType, const BigInteger& amount);

    // Texts and amounts must be JSON strings; anything else counts as absent. A number may also be numeric text.
    std::string Text(std::string_view key) const;
    std::optional<BigInteger> Amount(std::string_view key) const;
    int Number(std::string_view key, int fallback) const;

    RewardType type = RewardType::None;
    Dictionary parameters;
};
BOOST_DESCRIBE_STRUCT(RewardConfig, (), (type, parameters))
inline auto RangesOf(const RewardConfig*)
{
    return std::tuple{MostEntries(&RewardConfig::parameters, 100)};
}
// The parameters that Number reads, as whole counts of items, pulls, options or seconds.
inline constexpr std::array<std::string_view, 9> COUNT_PARAMETERS{
    "count", "period", "amountOptions", "pullAmount", "int", "Common", "Rare", "Epic", "Legendary"};
// A reward pays nothing below 0: a count or an amount below it would take from the player what play gave. A count that
// Number cannot read would pay its default instead, whatever was written.
void CheckRecord(const RewardConfig& reward);

using Rewards = std::vector<RewardConfig>;
}
