/*
 * Routes analytics to the publisher by separate paths. TrackEvent packs an event, then either
 * passes it to Send at once or leaves it with SessionManager to follow a save. Send keeps its
 * records in one shared queue until the session is initialized. Purchase reports go straight to
 * the publisher API, and attribution tokens and the loaded stat straight to BrimwellManager, so
 * neither the queue nor the metrics flag applies to them.
 */
#include "session/analytics/AnalyticsHelper.h"

#include "services/publisher/BrimwellAPI.h"
#include "session/SessionManager.h"
#include "session/publisher/BrimwellManager.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace AnalyticsHelper
{
namespace
{
// Callers append a suffix to the stem: Premium gives hard_currency_change. The stems must stay
// distinct, because an economy event throws on a repeated key and a purchase report would
// overwrite the earlier amount.
const StringMap<std::string> STAT_KEYS{
    {"Points", "soft_currency"},
    {"Prestige", "soft_currency_2"},
    {"Premium", "hard_currency"},
    {"Epic", "epic_points"},
    {"Event", "event_currency"},
    {"EventUncommon", "event_currency_2"},
    {"EventRare", "event_currency_3"},
    {"AscensionTier1", "ascension_currency_t1"},
    {"AscensionTier2", "ascension_currency_t2"},
    {"AscensionTier3", "ascension_currency_t3"},
    {"AscensionTier4", "ascension_currency_t4"},
    {"Contract", "quest_currency"},
};

// Records of the session rather than of play: no save takes them back, so they go at once.
constexpr std::array SESSION_TABLES{"loading_ends", "fps", "error", "nav_actions", "ad_start"};

std::vector<std::pair<std::string, Dictionary>> queuedEvents;

bool IsOfPlay(std::string_view table)
{
    // A table counts as play unless it is listed, so a new session table must be added to the list
    // or its records will wait for a save.
    return std::ranges::find(SESSION_TABLES, table) == SESSION_TABLES.end();
}

// Held back until the session has started.
void Send(std::string table, Dictionary data)
{
    // The new record joins the queue even when the session is running, so that older ones go out
    // before it. Records held from before the start leave with the first Send after it. The
    // exchange empties the queue before the loop, so a record added during sending cannot disturb
    // the iteration.
    queuedEvents.emplace_back(std::move(table), std::move(data));
    if (SessionManager::instance().initialized)
        for (const auto& [queued, fields] : std::exchange(queuedEvents, {}))
            BrimwellManager::instance().AddAnalyticsEvent(queued, fields);
}

Json OrNull(std::string_view text)
{
    return text.empty() ? Json() : Json(text);
}

Dictionary PurchaseFields(const TrackedBundle& bundle, std::string_view context)
{
    return {{"type", bundle.analyticsType},
            {"discount_percent", WriteJson(bundle.discount)},
            {"context_of_offer", OrNull(context)}};
}

void FinishPurchase(IabResultType result, const TrackedPurchase& purchase, const Dictionary& fields)
{
    // Without a publisher API the report is dropped, not queued.
    if (BrimwellAPI* api = BrimwellAPI::GetAPI())
        api->Analytics.FinishPurchase(EnumName(result), purchase.purchaseData, fields, purchase.validationCode);
}
}

void TrackEvent(AnalyticsEvent& analyticsEvent)
{
    const UserManager& users = UserManager::instance();
    // HasUser is asked first because the flag belongs to a loaded user. Before one is loaded,
    // events are tracked regardless of it.
    if (users.HasUser() && users.GetFlag("skipMetrics", GameMode::Default))
        return;
    analyticsEvent.PackData();
    // Before a player is loaded there is no play that a save could take back.
    if (!users.HasUser() || !IsOfPlay(analyticsEvent.tableName))
        return Send(analyticsEvent.tableName, analyticsEvent.data);
    // Packed now, so that it tells of the moment of play, and sent only once the save keeps that play.
    SessionManager::instance().WhenSaved(
        Callback<>::Unowned([table = analyticsEvent.tableName, data = analyticsEvent.data] { Send(table, data); }));
}

void TrackEvent(std::string tableName, Dictionary data)
{
    // The base PackData adds nothing, so the fields go out just as they were given. The temporary
    // may die on return, since what is sent or held later is a copy of its table and data.
    TrackEvent(AnalyticsEvent(std::move(tableName), std::move(data)));
}

void DropQueuedEvents()
{
    // This clears only records waiting for the session to start. Those waiting for a save are held
    // by SessionManager and stay there.
    queuedEvents.clear();
}

void TrackAppInitialized()
{
    BrimwellManager::instance().SubmitStat("loaded", 1);
}

void TrackFPSEvent(std::string_view eventType, std::string_view minFPS, std::string_view avgFPS)
{
    TrackEvent("fps", {{"event", eventType}, {"avg_fps", avgFPS}, {"min_fps", minFPS}});
}

void TrackErrorEvent(std::string_view category, std::string_view message)
{
    TrackEvent("error", {{"category", category}, {"message", message}});
}

void TrackNavActionEvent(std::string_view origin, std::string_view navElementName, std::string_view subNavElementName,
                         std::string_view result, std::string_view content)
{
    TrackEvent("nav_actions", {{"origin", OrNull(origin)},
                               {"nav_element_name", OrNull(navElementName)},
                               {"sub_nav_element_name", OrNull(subNavElementName)},
                               {"result", OrNull(result)},
                               {"nav_element_content", OrNull(content)}});
}

void TrackTutorialEvent(std::string_view type, std::string_view description, int step, bool isFinal)
{
    TrackEvent("tutorial_step_ends",
               {{"tutorial_type", type}, {"description", description}, {"step_number", step}, {"is_final", isFinal}});
}

void TrackCPEEvent(std::string_view eventName)
{
    BrimwellManager& publisher = BrimwellManager::instance();
    const std::string token = publisher.GetCPETokenForEvent(eventName);
    // An event without a configured token is no milestone to report, and ends here silently.
    if (token.empty())
        return;
    Log::Warning("SENDING TOKEN FOR {}", eventName);
    publisher.AddAnalyticsEvent(token);
}

void TrackStartPurchase(const TrackedBundle& bundle, std::string_view context, int quantity)
{
    if (BrimwellAPI* api = BrimwellAPI::GetAPI())
        api->Analytics.StartPurchase(bundle.productId, quantity, PurchaseFields(bundle, context));
}

void TrackSuccessfulPurchase(const TrackedBundle& bundle, const TrackedPurchase& purchase)
{
    Dictionary fields = PurchaseFields(bundle, purchase.context);
    // The amounts are the bundle's listed rewards, not measured balance changes as in the economy
    // event. A reward of 500 Premium gives hard_currency_change 500, and a resource without a stem
    // is left out.
    for (const auto& [resource, amount] : bundle.resourceRewards)
        if (const std::string key = GetStatKeyForResourceType(resource); !key.empty())
            fields[key + "_change"] = amount.ToString();
    FinishPurchase(IabResultType::SUCCESS, purchase, fields);
}

void TrackFailedPurchase(std::string_view reason)
{
    FinishPurchase(IabResultType::FAIL, {}, {{"fail_reason", reason}});
}

void TrackReceiptFailedPurchase(std::string_view reason)
{
    // The stage field tells this failure from the one above, which sends the same FAIL result with
    // a reason alone. Both send empty purchase data and an empty validation code.
    FinishPurchase(IabResultType::FAIL, {}, {{"fail_reason", reason}, {"fail_stage", "receipt"}});
}

std::string GetStatKeyForResourceType(std::string_view resourceType)
{
    return STAT_KEYS.ValueOr(resourceType);
}
}
}
