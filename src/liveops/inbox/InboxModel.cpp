#include "liveops/inbox/InboxModel.h"

#include "engine/base/Log.h"
#include "rules/rewards/RewardHelper.h"

#include <fmt/ranges.h>

namespace landslide
{
namespace
{
// Empty when the gift can be listed and paid.
std::string FaultOf(const std::optional<InboxItemModel>& item)
{
    for (const RewardConfig& reward : item ? item->rewards : Rewards())
        if (std::string fault = RewardHelper::WhyUnpayable(reward); !fault.empty())
            return fault;
    return "";
}

// Each gift is read from its own text, so that one bad gift, even one too deep to parse, cannot hide the others, and
// one that the game cannot pay is not lost unpaid when claimed.
void ReadGift(InboxModel& model, const std::string& key, std::string_view text)
{
    std::string fault;
    try
    {
        auto item = FromJson<std::optional<InboxItemModel>>(ParseJson(text));
        fault = FaultOf(item);
        if (fault.empty())
            return void(model.items[key] = std::move(item));
    }
    catch (const std::exception& error)
    {
        fault = error.what();
    }
    Log::Warning("The inbox item {} stays unclaimed: {}", key, fault);
    model.unpaid[key] = text;
}

InboxModel Read(std::string_view text)
{
    InboxModel model;
    for (const auto& [name, items] : RawMembers(text))
        if (name == "items")
            for (const auto& [key, gift] : RawMembers(items))
                ReadGift(model, key, gift);
    return model;
}

std::string Member(const std::string& key, std::string_view value)
{
    return fmt::format("{}:{}", FormatJson(Json(key)), value);
}
}

std::string InboxModel::Serialize(const InboxModel& model)
{
    std::vector<std::string> members;
    for (const auto& [key, item] : model.items)
        members.push_back(Member(key, FormatJson(WriteJson(item))));
    for (const auto& [key, text] : model.unpaid)
        if (!model.items.contains(key))
            members.push_back(Member(key, text));
    return fmt::format(R"({{"items":{{{}}}}})", fmt::join(members, ","));
}

std::optional<InboxModel> InboxModel::Deserialize(std::string_view text)
{
    std::optional<InboxModel> model;
    if (!text.empty())
        Guarded([&] { model = Read(text); });
    return model;
}
}
