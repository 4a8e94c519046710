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

    static std::string Serialize(const InboxModel& model);
    // Nothing for an empty text, and for one that cannot be read, which is logged. A gift that cannot be read or
    // paid is left out of the items with a warning, and kept in `unpaid`.
    static std::optional<InboxModel> Deserialize(std::string_view text);
    InboxModel Clone() const { return *this; }

    Items items;
    // Their texts as they came, so that they are written back untouched and wait for their sender to mend them.
    StringMap<std::string> unpaid;
};
BOOST_DESCRIBE_STRUCT(InboxModel, (), (items))
}
