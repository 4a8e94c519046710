/*
 * Fills a single label with the build information and the default mode's user model as JSON, each
 * under its own heading.
 */
#include "ui/help/StatsDialog.h"

#include "core/config/JsonUtil.h"
#include "core/diagnostics/BuildManifest.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "session/user/UserManager.h"

namespace landslide
{
void StatsDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, textLabel);
}

void StatsDialog::Populate()
{
    const std::string build = BuildManifest::GetInfoText();
    const UserModel* user = UserManager::instance().GetUser(GameMode::Default);
    // The text is a snapshot, renewed only by another Populate; without a user it says "null".
    textLabel.SetText(fmt::format("{}\n{}\n{}\n{}\n", Localize("StatsDialog_BuildInfoHeading"), build,
                                  Localize("StatsDialog_UserModel"),
                                  user ? JsonUtil::ConvertToJSONStringReadable(*user) : "null"));
}
}
