#include "session/user/UserModel.h"

#include "core/config/SavedRanges.h"
#include "economy/stats/StatConstants.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

#include <algorithm>
#include <cmath>

namespace landslide
{
namespace
{
// The path of the first null of the text where the model read from it writes something, as deep as it lies: the game
// writes null only for an optional field that holds nothing.
std::string FindNullNotWritten(const Json& written, const Json& kept)
{
    const auto within = [](std::string_view key, const std::string& inner)
    {
        return inner.empty() ? "" : inner == "." ? std::string(key) : fmt::format("{}.{}", key, inner);
    };
    if (written.is_null())
        return kept.is_null() ? "" : ".";
    if (written.is_object() && kept.is_object())
        for (const auto& [key, value] : written.get_object())
            if (const Json* read = detail::FindField(kept.get_object(), key))
                if (std::string inner = within(key, FindNullNotWritten(value, *read)); !inner.empty())
                    return inner;
    if (written.is_array() && kept.is_array())
        for (std::size_t i = 0; i < std::min(written.get_array().size(), kept.get_array().size()); ++i)
            if (std::string inner =
                    within(std::to_string(i), FindNullNotWritten(written.get_array()[i], kept.get_array()[i]));
                !inner.empty())
                return inner;
    return "";
}

// A record that cannot be read leaves its field as it was, and the first such is told in the fault, as is the first
// that holds null where the game writes something.
template<class Model, class Value>
void UnPackField(const PlayerRecords& data, std::string_view key, Value& field, std::string* fault)
{
    try
    {
        if (const std::string* text = data.Find(key))
        {
            const JsonDigitsAllowance allowance(text->size());
            field = Deserialize<Value>(*text);
            if (std::string null =
                    fault && fault->empty() ? FindNullNotWritten(ParseJson(*text), WriteJson(field)) : "";
                !null.empty())
                *fault =
                    fmt::format("its record \"{}\" holds null for \"{}\", which the game never writes", key,
                                Strings::Left(null == "." ? std::string(key) : fmt::format("{}.{}", key, null), 80));
        }
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("Failed to deserialize {}.{}", TypeName<Model>(), key);
        if (fault && fault->empty())
            *fault = fmt::format("its record \"{}\" cannot be read ({})", key, error.what());
    }
}

template<class Model>
std::shared_ptr<Model> UnPackFields(const PlayerRecords& data, std::string* fault = nullptr)
{
    if (data.empty())
        return nullptr;
    auto model = std::make_shared<Model>();
    boost::mp11::mp_for_each<detail::Fields<Model>>(
        [&](auto field) { UnPackField<Model>(data, field.name, *model.*field.pointer, fault); });
    return model;
}

// The game writes amounts out in full, so their digits are in the text. One written with an exponent makes more
// digits than it takes, and a save of many would take the boot a long time to build.
void ReadSaved(const Json& document, std::size_t textLength, std::shared_ptr<UserModel>& model)
{
    const JsonDigitsAllowance allowance(textLength);
    ReadJson(document, model);
}

// Earlier builds kept a floor's or a generator's time, and a floor's count, in wider ranges than play now reaches. A
// save of theirs is read as far as play goes, where refusing it would set the campaign aside; what they refused stays
// out of range, and is refused.
float Narrowed(float seconds)
{
    using SavedRanges::MOST_CYCLE_SECONDS;
    return std::abs(seconds) <= SavedRanges::EARLIER_MOST_CYCLE_SECONDS
               ? std::clamp(seconds, -MOST_CYCLE_SECONDS, MOST_CYCLE_SECONDS)
               : seconds;
}

void NarrowEarlierRanges(UserModel& model)
{
    for (auto& [name, floor] : model.investments)
    {
        floor.amount = std::min(floor.amount, CoefficientConfig::TABLE_SIZE);
        floor.productionTime = Narrowed(floor.productionTime);
    }
    for (auto& [name, generator] : model.resourceGenerators)
        generator.generatorTime = Narrowed(generator.generatorTime);
}

std::shared_ptr<UserModel> CleanedUp(std::shared_ptr<UserModel> model)
{
    if (model)
    {
        UserModel::Repopulate(UserModel::Prune(*model));
        NarrowEarlierRanges(*model);
    }
    return model;
}
}

void ReadJson(const Json& json, UserModel& model)
{
    ReadJson<UserModel>(json, model);
}

std::string UserModel::Serialize(const UserModel& userModel)
{
    return landslide::Serialize(userModel);
}

std::shared_ptr<UserModel> UserModel::Deserialize(std::string_view serializedUser)
{
    if (serializedUser.empty())
        return nullptr;
    const Json document = ParseJson(serializedUser);
    std::shared_ptr<UserModel> model;
    Guarded([&] { ReadSaved(document, serializedUser.size(), model); });
    return CleanedUp(std::move(model));
}

namespace
{
// What the game never writes is what is left of a save that it did: a key twice, which a parse keeps once, or null
// where the model holds something, which reads as empty. Read on, the next save would write over what was lost.
void CheckNoKeyTwice(std::string_view text)
{
    if (std::string repeated = FindRepeatedKey(text); !repeated.empty())
        throw std::runtime_error(fmt::format("it holds \"{}\" twice in one record", Strings::Left(repeated, 40)));
}

// Throws what is wrong with the text, worded to follow "as".
std::shared_ptr<UserModel> ReadSave(std::string_view text)
{
    if (text.empty())
        throw std::runtime_error("it is empty");
    Json document;
    try
    {
        document = ParseJson(text);
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(fmt::format("it is not whole JSON ({})", error.what()));
    }
    CheckNoKeyTwice(text);
    std::shared_ptr<UserModel> model;
    ReadSaved(document, text.size(), model);
    if (!model)
        throw std::runtime_error("it holds no campaign");
    if (const std::string null = FindNullNotWritten(document, WriteJson(*model)); !null.empty())
        throw std::runtime_error(
            fmt::format("it holds null for \"{}\", which the game never writes", Strings::Left(null, 80)));
    return CleanedUp(std::move(model));
}
}

std::shared_ptr<UserModel> UserModel::TryDeserialize(std::string_view serializedUser, std::string* reason)
try
{
    return ReadSave(serializedUser);
}
catch (const std::exception& error)
{
    if (reason)
        *reason = error.what();
    return nullptr;
}

std::shared_ptr<UserModel> UserModel::UnPack(const PlayerRecords& data, std::string* fault)
{
    return CleanedUp(UnPackFields<UserModel>(data, fault));
}

PlayerRecords UserModel::Pack(const UserModel& userModel)
{
    const Json document = WriteJson(userModel);
    PlayerRecords records;
    for (const auto& field : document.as_object())
        records[field.key()] = FormatJson(field.value());
    return records;
}

UserModel& UserModel::Prune(UserModel& model)
{
    for (const std::string_view statName : StatConstants::SAVED_STATS_BLACKLIST)
        model.savedStats.erase(statName);
    return model;
}

// Saves from before ascension existed have no life windows: their whole history is one life.
UserModel& UserModel::Repopulate(UserModel& model)
{
    if (std::exchange(model.flags[StatConstants::REPOPULATED_LIFETIME_STATS], true))
        return model;
    for (auto& [name, stat] : model.savedStats)
    {
        stat.life = stat.all;
        stat.lifeMax = stat.allMax;
    }
    return model;
}

std::shared_ptr<UserModel> UserModel::Clone() const
{
    return CleanedUp(std::make_shared<UserModel>(*this));
}

std::shared_ptr<UserReadOnlyModel> UserReadOnlyModel::UnPack(const PlayerRecords& data)
{
    return UnPackFields<UserReadOnlyModel>(data);
}
}
