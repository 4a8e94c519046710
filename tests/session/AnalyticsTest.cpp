/*
 * Runs the analytics code against a launched session and reads back what the local service stored,
 * so the checks fall on names and values after conversion and not on the calls made. Events
 * tracked through AnalyticsHelper::TrackEvent are read after a Save(), while those added straight
 * to AndroidAnalytics are read at once. The tests at the end need no session: they check prices,
 * the text forms of maps and options, and decryption against fixed vectors.
 */
#include "economy/resources/ResourceManager.h"
#include "services/Database.h"
#include "services/analytics/BrimDeltaUtils.h"
#include "services/publisher/BrimwellAPI.h"
#include "services/publisher/BrimwellComponent.h"
#include "services/publisher/BrimwellJson.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/platform/SecurityUtil.h"
#include "support/SessionTest.h"

namespace landslide
{
namespace
{
class AnalyticsTest : public SessionTest
{
public:
    // Takes the name as the service stores it, not as it was tracked: "pie_sales" is read back as
    // "pieSales".
    std::vector<Dictionary> Recorded(std::string_view name) { return game().services().analytics.events.Read(name); }
};

TEST_F(AnalyticsTest, EventsWaitForTheSessionInOrderAndSkippedOnesNeverComeBack)
{
    Prepare();
    // Tracked before there is a session, this event must be held and still come out ahead of those
    // tracked after the launch.
    AnalyticsHelper::TrackEvent("pie_sales", {{"step", 1}});
    Launch();
    users().SetFlag("skipMetrics", true);
    AnalyticsHelper::TrackEvent("pie_sales", {{"step", 2}});
    // The flag is cleared before the save, so step 2 stays away only if skipping is decided when
    // an event is tracked, not when it is sent.
    users().SetFlag("skipMetrics", false);
    AnalyticsHelper::TrackEvent("pie_sales", {{"step", 3}});
    Save();

    const auto events = Recorded("pieSales");
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].at("step"), 1);
    EXPECT_EQ(events[1].at("step"), 3);
}

TEST_F(AnalyticsTest, AnEconomyEventReachesTheServiceWithItsDifferences)
{
    Launch();
    // Built before the resources move: the event reports the changes made between here and its
    // tracking, as text, with "0" for a currency left alone.
    EconomyAnalyticsEvent event("Gift", "a pie");
    ResourceManager::instance().ModifyResource("Points", 100);
    ResourceManager::instance().ModifyResource("Premium", 5);
    AnalyticsHelper::TrackEvent(event);
    Save();

    const Dictionary fields = Recorded("economyTransaction").back();
    EXPECT_EQ(fields.at("transactionType"), "Gift");
    EXPECT_EQ(fields.at("softCurrencyChange"), "100");
    EXPECT_EQ(fields.at("hardCurrencyChange"), "5");
    EXPECT_EQ(fields.at("softCurrency2Change"), "0");
    EXPECT_FALSE(fields.contains("contextOfOffer"));
    // An event can be tracked once; a second attempt throws.
    EXPECT_THROW(AnalyticsHelper::TrackEvent(event), std::logic_error);
}

TEST_F(AnalyticsTest, RoutingStripsPrefixesMergesPropertiesAndFilters)
{
    Launch();
    AndroidAnalytics& analytics = BrimwellAPI::GetAPI()->Analytics;
    // The common properties win over the event's own: "regular" replaces the "mine" given below.
    analytics.SetCommonPropsCallback([] { return Dictionary{{"mode", "regular"}}; });
    analytics.AddEvent(
        "swrve.quest_ends",
        Dictionary{
            {"mode", "mine"}, {"ip_address", "x"}, {"is_final", true}, {"quest_id", "é😀\n"}, {"a.b", 1}, {"$x", 1}});
    analytics.AddEvent("delta.session_starts", Dictionary());

    // Of the six properties sent, three remain under their new names, with true turned into 1;
    // ip_address, the dotted key and the one starting with $ are dropped.
    Dictionary fields = Recorded("questEnds").at(0);
    EXPECT_THAT(FromJson<std::string>(fields.at("firstPlayTime")),
                testing::MatchesRegex("2026-03-02 12:00:0.\\.000 \\+00:00"));
    // The start time and the session id vary between runs, so they are taken out before the exact
    // comparison.
    fields.erase("firstPlayTime");
    fields.erase("brimSessionID");
    EXPECT_EQ(fields, (Dictionary{{"playMode", "regular"}, {"tutorialStepIsFinal", 1}, {"questID", "é😀\n"}}));
    EXPECT_TRUE(Recorded("sessionStarts").empty());
}

TEST_F(AnalyticsTest, TheFirstLoginIsReportedWhereAClockReachesIt)
{
    // The first value is one second past what a signed 32-bit count can hold and must still give a
    // date. The second is the largest 64-bit value, which has no date to give, so null here stands
    // for a field left out.
    for (const auto& [firstLogin, reported] :
         {std::pair<std::string, Json>{"2147483648", "2038-01-19T03:14:08Z"}, {"9223372036854775807", nullptr}})
    {
        const std::string player = PrepareGuest({});
        backend().store().SetTitleData("EnableABTesting", "true");
        // Written straight into the backend's database before the launch, so that the login reads
        // it.
        Database(DataFolder() / "backend.sqlite", "").Run("UPDATE players SET first_login = ?", {firstLogin});
        Launch();
        const Dictionary fields = Recorded("brimInitialization").back();
        EXPECT_EQ(fields.contains("playfabFirstPlayTime") ? fields.at("playfabFirstPlayTime") : nullptr, reported);
        Quit();
    }
}

TEST_F(AnalyticsTest, APurchaseIsRecordedAsAttemptTransactionOrFailure)
{
    Launch();
    // The price comes from the tier in the product id: t05 gives 4.99 dollars, which the
    // transaction event carries as 499 cents.
    const TrackedBundle bundle{"landslide.t05_gold", "gold", 10, {{"Premium", 500}, {"Other", 1}}};
    AnalyticsHelper::TrackStartPurchase(bundle, "Shop");
    AnalyticsHelper::TrackSuccessfulPurchase(
        bundle, {R"({"orderId": "7", "productId": "landslide.t05_gold"})", "signed", "Shop"});
    AnalyticsHelper::TrackFailedPurchase("cancelled");

    EXPECT_EQ(Recorded("iapAttempts").at(0).at("iapType"), "gold");
    const Dictionary purchase = Recorded("iapTransactions").at(0);
    EXPECT_DOUBLE_EQ(purchase.at("usdCost").as_double(), 4.99);
    EXPECT_EQ(purchase.at("receiptID"), "7");
    EXPECT_EQ(purchase.at("hardCurrencyChange"), "500");
    const Json transaction = Recorded("transaction").at(0);
    EXPECT_EQ(transaction.at_pointer("/productsSpent/realCurrency/amount"), 499);
    EXPECT_EQ(transaction.at_pointer("/productsReceived/virtualCurrencies/0/amount"), 500);
    EXPECT_EQ(Recorded("iapFails").at(0).at("iapFailReason"), "cancelled");
}

TEST_F(AnalyticsTest, RetentionMilestonesAreSentOnceAndTheirTokensStayOutOfTheLog)
{
    EditContent("data/config/environment.json",
                [](Json& environment)
                {
                    Dictionary& section = environment.at("brimwell").as_object();
                    section["debug"] = true;
                    section["adjust"] = ParseJson(
                        R"({"cpe": {"ADJUST_PLAYER_RETAINS_D3": "hushhush", "ADJUST_PLAYER_RETAINS_D7": "hushhush"}})");
                });
    Launch();
    // The days add up over the relaunches to 2.9, 3.1, 4.1 and 7.1, and the log count is
    // cumulative. The milestone of day 3 is thus sent at the second step, not again at the third,
    // and that of day 7 at the last.
    for (const auto& [days, sent] : {std::pair{2.9, 0}, {0.2, 1}, {1.0, 1}, {3.0, 2}})
    {
        Relaunch(days * 86400);
        EXPECT_EQ(CountLogged("SENDING TOKEN FOR"), sent);
    }
    EXPECT_EQ(CountLogged("hushhush"), 0);
    EXPECT_FALSE(Recorded("hushhush").empty()) << "the token is the event's name, without quotes";
}

TEST_F(AnalyticsTest, TheSceneComponentStartsTheSdkAndTakesItsEvents)
{
    Prepare();
    const Pending<> ready;
    const Pending<const std::string&, const std::string&> message;
    // Both handlers are added before the component exists, so its ready event cannot be missed.
    Brimwell::BrimwellManager::eventReady.Add(this, ready.Resolver());
    Brimwell::BrimwellManager::eventPanelMessage.Add(this, message.Resolver());
    Scene::Create("Sdk").AddComponent<Brimwell::BrimwellManager>();
    BrimwellAPI::GetAPI()->SetEventListener("Other", "OnEvent");
    // The message splits at its first space only; the space inside the JSON stays in the second
    // part.
    publisher().Raise(R"(HELLO {"a": 1})");
    Frames(3);
    EXPECT_TRUE(ready.IsAnswered());
    EXPECT_EQ(message.Value<0>(), "HELLO");
    EXPECT_EQ(message.Value<1>(), R"({"a": 1})");
}

TEST(PublisherFormatsTest, PricesFollowTheTierInTheProductId)
{
    // The prefix before the dot is optional, but the two digits need something after them: "a.t05"
    // gives 0, as does a tier past 87.
    const std::pair<const char*, double> PRICES[] = {{"a.t01_x", 0.99},  {"t50_x", 49.99},   {"a.t51x", 54.99},
                                                     {"a.t63x", 124.99}, {"a.t77x", 249.99}, {"a.t82x", 499.99},
                                                     {"a.t87x", 999.99}, {"a.t88x", 0},      {"a.tier3", 0},
                                                     {"a.t05", 0},       {"a.", 0},          {"", 0}};
    for (const auto& [productId, price] : PRICES)
        EXPECT_DOUBLE_EQ(BrimDeltaUtils::parseItemPrice(productId), price) << productId;
}

TEST(PublisherFormatsTest, MapsAndOptionsTakeTheNativeForm)
{
    // A key of 257 characters is left out, null is kept, and letters beyond ASCII are escaped.
    EXPECT_EQ(Brimwell::ToAnalyticsJson({{"a", nullptr}, {"b", {1, true, "é\""}}, {std::string(257, 'k'), 1}}),
              R"({ "a" :  null ,"b" : [ 1, true, "\u00E9\"" ] })");
    BrimwellSettings settings;
    settings.SwrveConfig = {{"pushEnabled", false}, {"swrve.pushEnabled", true}};
    settings.AdjustEventTokenMap = {{"sale", "s"}};
    // The value given under the already prefixed key is the one in this tail, and the event token
    // gains its "adjust." prefix.
    EXPECT_THAT(settings.ToOptionsText(),
                testing::EndsWith(R"("auto_collect_token":true,"swrve.pushEnabled":true,"adjust.sale":"s"})"));
}

using SecurityUtilTest = EngineTest;

TEST_F(SecurityUtilTest, DigestsAndDecryptsKnownVectors)
{
    // The key is read from this configuration, so it must be in place before the engine starts.
    SetContent("data/config/environment.json", R"({"responseKey": "0123456789abcdef"})");
    StartEngine();
    EnvironmentManager::instance().Initialize();
    constexpr const char* IV = "AAAAAAAAAAAAAAAAAAAAAA==";
    EXPECT_EQ(SecurityUtil::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(SecurityUtil::DecryptResponse("JnXSAR2u1qypDN11mQpSEQ==", IV), "Vote early");
    EXPECT_ANY_THROW(SecurityUtil::DecryptResponse("not base64!", IV));
    // "AAAA" is valid base64 but decodes to 3 bytes, too short for an initialization vector of 16.
    EXPECT_ANY_THROW(SecurityUtil::DecryptResponse("JnXSAR2u1qypDN11mQpSEQ==", "AAAA"));
    EXPECT_ANY_THROW(SecurityUtil::DecryptResponse(IV, IV));
}
}
}
