#include "liveops/inbox/InboxModel.h"

#include "engine/base/Log.h"
#include "rules/rewards/RewardHelper.h"

namespace landslide
{
namespace
{
// One bad gift must not hide the others, and one whose amount is not a number would be lost unpaid when claimed.
void ReadGift(InboxModel& model, std::string_view key, const Json& gift)
{
    std::string fault = "an amount is not a number above zero";
    try
    {
        auto item = FromJson<std::optional<InboxItemModel>>(gift);
        if (!item || std::ranges::all_of(item->rewards, &RewardHelper::HasPayableAmount))
        {
            model.items[key] = std::move(item);
            return;
        }
    }
    catch (const std::exception& error)
    {
        fault = error.what();
    }
    Log::Warning("The inbox item {} stays unclaimed: {}", key, fault);
    model.unpaid[key] = gift;
}

std::optional<InboxModel> Read(const Json& document)
{
    if (document.is_null())
        return std::nullopt;
    InboxModel model;
    if (const Json* items = detail::ObjectOf(document).if_contains("items"))
        for (const auto& entry : detail::ObjectOf(*items))
            ReadGift(model, entry.key(), entry.value());
    return model;
}
}

std::string InboxModel::Serialize(const InboxModel& model)
{
    Json document = WriteJson(model);
    Dictionary& items = document.as_object()["items"].as_object();
    for (const auto& entry : model.unpaid)
        if (!items.contains(entry.key()))
            items[entry.key()] = entry.value();
    return FormatJson(document);
}

std::optional<InboxModel> InboxModel::Deserialize(std::string_view text)
{
    std::optional<InboxModel> model;
    if (!text.empty())
        Guarded([&] { model = Read(ParseJson(text)); });
    return model;
}
}
