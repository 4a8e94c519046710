/*
 * Pays out configured gifts one at a time, each with an alert. TryGrantUser pays the first grant
 * that applies, and closing its alert calls TryGrantUser again, so a chain of grants ends when
 * none applies any longer. What has been paid is known only by the timer that Pay sets.
 */
#include "rules/grants/GrantHelper.h"

#include "core/config/ConfigManager.h"
#include "core/time/TimeManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
namespace GrantHelper
{
namespace
{
constexpr const char* ORIGIN = "GrantConfirmDialog";

void TrackGrantEconomyEvent(const GrantConfig& grant)
{
    EconomyAnalyticsEvent event(grant.name, RewardHelper::SummarizeRewards(grant.rewards), ORIGIN);
    AnalyticsHelper::TrackEvent(event);
}

void OnGrantAlertClose(const std::string& name)
{
    AnalyticsHelper::TrackNavActionEvent(ORIGIN, name, "", AnalyticsHelper::NAV_ACTION_CLICKED, "");
    // Prerequisites are checked afresh here, so a grant that the last one made possible is found
    // as well.
    TryGrantUser();
}

void DisplayGrantAlert(const GrantConfig& grant)
{
    const std::string message = Localize(LocalizationPrefix::GRANT_MESSAGE + grant.name,
                                         {{"rewards", RewardHelper::LocalizeRewards(grant.rewards)}});
    // The name is copied into the callback, because the grant belongs to a temporary list that is
    // gone by the time the player closes the alert.
    const auto onClose = Callback<>::Unowned([name = grant.name] { OnGrantAlertClose(name); });
    DialogHelper::DisplayFancyAlert(NarratorState::idle, message, onClose, true, false);
    AnalyticsHelper::TrackNavActionEvent(ORIGIN, grant.name, "", AnalyticsHelper::NAV_ACTION_IMPRESSION, "");
}

void Pay(const GrantConfig& grant)
{
    RewardHelper::ApplyRewards(grant.rewards);
    // Set before the alert opens, so that a prerequisite on this timer already holds the grant
    // back when the alert closes.
    UserManager::instance().SetTimer(grant.name, ServerTime());
    // Saving after both steps puts the rewards and the record of their payment into the same save.
    SessionManager::instance().SaveUser();
    TrackGrantEconomyEvent(grant);
    DisplayGrantAlert(grant);
}
}

std::shared_ptr<GrantsConfig> GetConfig()
{
    return ConfigManager::GetConfig<GrantsConfig>("config", "grants");
}

Prerequisites GetPrerequisites()
{
    const auto config = GetConfig();
    return config ? config->prereqs : Prerequisites();
}

std::vector<GrantConfig> GetGrantConfigs()
{
    const auto config = GetConfig();
    return config ? config->grants : std::vector<GrantConfig>();
}

bool IsEnabled()
{
    return PrerequisiteHelper::CheckPrerequisites(GetPrerequisites());
}

bool TryGrantUser()
{
    if (!IsEnabled())
        return false;
    // List order is priority. If A and B both apply, A is paid now and B after A's alert, provided
    // that A's timer rule then stops A.
    for (const GrantConfig& grant : GetGrantConfigs())
        if (PrerequisiteHelper::CheckPrerequisites(grant.prereqs) && !grant.rewards.empty())
        {
            Pay(grant);
            return true;
        }
    return false;
}
}
}
