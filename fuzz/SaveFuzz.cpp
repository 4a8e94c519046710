#include "engine/base/Log.h"
#include "session/user/ReachableValues.h"
#include "session/user/UserModel.h"

#include <cstdint>

namespace landslide
{
namespace
{
// A save that loads must come back the same from its own text, or the next save would lose part of it.
void ExpectRoundTrip(const UserModel& model)
{
    const std::string text = UserModel::Serialize(model);
    const std::shared_ptr<UserModel> again = UserModel::Deserialize(text);
    if (!again || UserModel::Serialize(*again) != text)
        __builtin_trap();
}
}
}

// A saved game as it is stored, and the same text taken as the older form of one record for each field.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace landslide;
    Log::SetEcho(Log::Echo::Nothing);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::shared_ptr<UserModel> model = UserModel::TryDeserialize(text))
    {
        ExpectRoundTrip(*model);
        // What the game would write, its next start must read: a model that the check lets through is written as a
        // text that reads back.
        if (ReachableValues::Of(nullptr, nullptr).FindUnreachable(*model).empty() &&
            !UserModel::TryDeserialize(UserModel::Serialize(*model)))
            __builtin_trap();
    }
    try
    {
        if (const std::shared_ptr<UserModel> model = UserModel::UnPack(Deserialize<PlayerRecords>(text)))
            ExpectRoundTrip(*model);
        UserReadOnlyModel::UnPack(Deserialize<PlayerRecords>(text));
    }
    catch (const JsonError&)
    {
    }
    return 0;
}
