#pragma once

#include "rules/rewards/RewardConfig.h"

namespace landslide
{
namespace InboxItemType
{
constexpr std::string_view ADMIN_RESOURCE = "AdminResource";
constexpr std::string_view ADMIN_RESOURCE_USER_EVENT = "AdminResourceUserEvent";
constexpr std::string_view ADMIN_ITEM = "AdminItem";
constexpr std::string_view ADMIN_BANK_ACCOUNT_DEPOSIT = "AdminBankAccountDeposit";
}

struct InboxItemModel
{
    // Chooses only the wording; the rewards say what is paid.
    std::string type;
    Rewards rewards;
};
BOOST_DESCRIBE_STRUCT(InboxItemModel, (), (type, rewards))

struct InboxModel
{
    // By the time of sending, in unix seconds.
    using Items = StringMap<std::optional<InboxItemModel>>;
    // Longer texts take too long to read between two frames.
    static constexpr std::size_t MAX_TEXT_SIZE = 1 << 20;

    // Nothing for an empty text, and for one that is too large or cannot be read, which is logged. A gift that cannot
    // be read or paid is left out of the items with a warning.
    static std::optional<InboxModel> Deserialize(std::string_view text);
    // The text less the gifts of those keys, the others as they came; nothing when it holds none of them, or when it
    // is too large or cannot be read, so that it stays as it is.
    static std::optional<std::string> Without(std::string_view text, const std::vector<std::string>& keys);
    // Empty when the gift can be paid whole now; else why not. Asked when it is listed and again when it is claimed,
    // since what is left of a box may change between the two.
    static std::string FaultOf(const std::optional<InboxItemModel>& item);

    Items items;
};
BOOST_DESCRIBE_STRUCT(InboxModel, (), (items))
}
