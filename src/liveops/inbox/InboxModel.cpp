#include "liveops/inbox/InboxModel.h"

#include "engine/base/Log.h"

namespace landslide
{
std::string InboxModel::Serialize(const InboxModel& model)
{
    return landslide::Serialize(model);
}

std::optional<InboxModel> InboxModel::Deserialize(std::string_view text)
{
    std::optional<InboxModel> model;
    if (!text.empty())
        Guarded([&] { model = landslide::Deserialize<std::optional<InboxModel>>(text); });
    return model;
}
}
