/*
 * Turns the stored inbox text into gifts that can be paid, and cuts claimed gifts out of that
 * text. Both work on the raw text of each member, so a gift that cannot be read is left out of the
 * model but kept in the stored inbox.
 */
#include "liveops/inbox/InboxModel.h"

#include "engine/base/Log.h"
#include "rules/rewards/RewardHelper.h"

#include <fmt/ranges.h>
#include <unordered_set>

namespace landslide
{
namespace
{
// Each gift is read from its own text, so that one bad gift, even one too deep to parse, cannot hide the others, and
// one that the game cannot pay is not lost unpaid when claimed.
void ReadGift(InboxModel& model, const std::string& key, std::string_view text)
{
    std::string fault;
    try
    {
        auto item = FromJson<std::optional<InboxItemModel>>(ParseJson(text));
        fault = InboxModel::FaultOf(item);
        // A null gift has no fault and is listed as an empty entry, so that claiming it can clear
        // it away.
        if (fault.empty())
            return void(model.items[key] = std::move(item));
    }
    catch (const std::exception& error)
    {
        fault = error.what();
    }
    Log::Warning("The inbox item {} stays unclaimed: {}", key, fault);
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
    // The key is encoded as JSON again, while the value goes in exactly as it was stored.
    return fmt::format("{}:{}", FormatJson(Json(key)), value);
}
}

std::string InboxModel::FaultOf(const std::optional<InboxItemModel>& item)
{
    // Only a gift that is there can lack rewards; null passes both tests.
    if (item && item->rewards.empty())
        return "it has no rewards";
    for (const RewardConfig& reward : item ? item->rewards : Rewards())
        if (std::string fault = RewardHelper::WhyUnpayable(reward); !fault.empty())
            return fault;
    return "";
}

std::optional<InboxModel> InboxModel::Deserialize(std::string_view text)
{
    // Stays empty for a text that is blank or too large, which differs from an inbox that was read
    // and holds no items.
    std::optional<InboxModel> model;
    if (text.size() > MAX_TEXT_SIZE)
        Log::Warning("The inbox is too large to read, at {} bytes of {} at most: it is left as it is.", text.size(),
                     MAX_TEXT_SIZE);
    else if (!text.empty())
        Guarded([&] { model = Read(text); });
    return model;
}

std::optional<std::string> InboxModel::Without(std::string_view text, const std::vector<std::string>& keys)
{
    // No value means that the stored text is to be left alone.
    if (text.empty() || text.size() > MAX_TEXT_SIZE)
        return std::nullopt;
    // Holds views into keys, which spares copying the strings and is sound because keys outlives
    // the set.
    const std::unordered_set<std::string_view> taken(keys.begin(), keys.end());
    std::vector<std::string> kept;
    bool found = false;
    try
    {
        for (const auto& [name, items] : RawMembers(text))
            if (name == "items")
                for (const auto& [key, gift] : RawMembers(items))
                    taken.contains(key) ? void(found = true) : kept.push_back(Member(key, gift));
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
    // Taking key 1 out of {"items":{"1":{},"2":{}}} gives {"items":{"2":{}}}. If none of the keys
    // is there, nothing needs to be written.
    return found ? std::optional(fmt::format(R"({{"items":{{{}}}}})", fmt::join(kept, ","))) : std::nullopt;
}
}
