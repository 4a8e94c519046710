#include "core/config/ContentRanges.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/politicians/PoliticianSystemConfig.h"
#include "session/user/ReachableValues.h"
#include "session/user/SavedTimes.h"
#include "session/user/UserManager.h"
#include "support/EngineTest.h"

namespace landslide
{
namespace
{
// Its times lie past 2038, beyond 32 bits.
constexpr std::string_view EVERY_FIELD = R"({
    "spells": {"rally": {"endTimes": [5, 4102444800]}},
    "investments": {"b": {"amount": 3, "productionTime": 0.5}, "a": {"amount": 1, "productionTime": 1.25}},
    "upgrades": {"matt": 4102444800},
    "endorsements": {"union": 2},
    "gachaBoxes": {"box": {"completed": true, "consecutiveCommonPulls": 1, "pulledItemsRewardCount": 2,
        "pulledResourcesRewardCount": 3, "lastFreePullAdViewedTimestamp": 4102444800, "pulledItems": {"hat": 5}}},
    "trophies": {"cup": {"currTier": 2, "claimedTier": 1}},
    "contracts": {"job": {"currTier": 1, "claimedTier": 0, "tracked": true, "objectiveCompleteTracked": false}},
    "selectedCandidate": {"alignment": "city", "gender": "female", "level": 7, "progress": "12"},
    "resources": {"Points": "123456789012345678901234567890"},
    "resourceGenerators": {"Event": {"generatedAmount": 4, "generatorTime": 2.5}},
    "bankAccounts": {"piggy": "40"},
    "savedStats": {"clicks": {"game": "1", "life": "2", "lifeMax": "3", "all": "4", "allMax": "5", "daily": "6",
        "weekly": "7"}},
    "gameLogs": {"ads": [{"ts": 4102444800, "msg": "Welcome"}]},
    "timeWarpPacks": {"hour": {"amount": 2}},
    "experiments": {"colour": "b"},
    "inboxClaims": ["1772400000"],
    "items": {"hat": 1},
    "counters": {"visits": 3},
    "flags": {"repopulated_lifetime_stats": true},
    "timers": {"lastIdle": 99, "savedAt": 4102444800},
    "tags": {"mood": "good"},
    "pendingPull": {"box": 2},
    "milestoneRewardsApplied": {"milestone_12_reward_Gold_recived": true},
    "rotatedPoliticianShopItem": {"paige": false},
    "scalableRotationModels": {"box": {"open": [0, 2], "close": [1]}},
    "gameSettings": {"buyAmountIndex": 2, "scientificNotation": true, "muteBGM": true, "muteSFX": false,
        "disableSwipe": false},
    "FinishedContracs": {"job": {"name": "job", "type": "Daily", "StartingDate": 4102444800, "IsClaimed": true}},
    "ActiveContracts": ["job"],
    "MainGameLocalNotifications": [{"type": 1, "fireDate": "2100-01-01T12:00:00+00:00", "message": "Hi",
        "userInfo": null}],
    "EventLocalNotifications": [],
    "ImportantAnnouncements": {"news": {"lastExecution": 4102444800, "executionAmount": 1}},
    "UserEventSales": {"sale": {"type": "tier", "saleItems": [{"name": "one", "purchased": true}]}},
    "lastIdleBoot": {"bootId": "e8691964-2371-4ec3-96f5-41330ca62453", "bootClock": 1463.5},
    "timeAwayBeforePrize": [{"from": 4102444800, "until": 4102455600, "points": "86000"}],
    "welcomeBackOffer": {"points": "144080", "seconds": 7204}})";

using UserModelTest = EngineTest;

// What lists, maps and optionals hold, at the bottom.
template<class T>
struct Held
{
    using type = T;
};
template<detail::Map T>
struct Held<T>
{
    using type = typename Held<typename T::mapped_type>::type;
};
template<detail::SavedList T>
    requires(!detail::Map<T>)
struct Held<T>
{
    using type = typename Held<std::ranges::range_value_t<T>>::type;
};
template<class T>
struct Held<std::optional<T>>
{
    using type = typename Held<T>::type;
};

template<class T>
constexpr bool IS_NUMBER = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_same_v<T, BigInteger>;

// A range bounds the values of a map, never its keys, so a number used as a key has none.
template<class T>
constexpr bool HasNumberKeys()
{
    if constexpr (detail::Map<T>)
        return IS_NUMBER<typename T::key_type> || HasNumberKeys<typename T::mapped_type>();
    else if constexpr (detail::SavedList<T>)
        return HasNumberKeys<std::ranges::range_value_t<T>>();
    else if constexpr (requires { typename T::value_type; } && detail::Nullable<T>)
        return HasNumberKeys<typename T::value_type>();
    else
        return false;
}

template<class Record, class Field>
bool DeclaresRange(Field Record::* field)
{
    bool declared = false;
    if constexpr (requires { SavedRangesOf(static_cast<const Record*>(nullptr)); })
        std::apply(
            [&](const auto&... each)
            {
                const auto matches = [field](const auto& range)
                {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(range.field)>, Field Record::*>)
                        return range.field == field;
                    return false;
                };
                declared = (matches(each) || ...);
            },
            SavedRangesOf(static_cast<const Record*>(nullptr)));
    return declared;
}

// Every number or amount of the record and of the records in it that declares no range.
template<class Record>
void FindUnranged(std::string_view path, std::vector<std::string>& unranged)
{
    boost::mp11::mp_for_each<detail::Fields<Record>>(
        [&](auto field)
        {
            using Field = std::remove_cvref_t<decltype(std::declval<Record&>().*field.pointer)>;
            using Value = typename Held<Field>::type;
            const std::string name = path.empty() ? field.name : fmt::format("{}.{}", path, field.name);
            if constexpr (HasNumberKeys<Field>())
                unranged.push_back(name + " (its keys)");
            if constexpr (detail::Record<Value>)
                FindUnranged<Value>(name, unranged);
            else if constexpr (IS_NUMBER<Value>)
                if (!DeclaresRange(field.pointer))
                    unranged.push_back(name);
        });
}

struct UnrangedRecord
{
    StringMap<int> counts;
    std::vector<InvestmentModel> floors;
    std::optional<SavedStatModel> stat;
    std::string name;
    bool seen = false;
    StringMap<std::map<int, std::string>> namesByLevel;
};
BOOST_DESCRIBE_STRUCT(UnrangedRecord, (), (counts, floors, stat, name, seen, namesByLevel))

TEST_F(UserModelTest, KeepsEveryKeyAndFormInBothSaveFormats)
{
    StartEngine();
    const std::string expected = FormatJson(ParseJson(EVERY_FIELD));
    const auto user = UserModel::Deserialize(EVERY_FIELD);
    EXPECT_EQ(UserModel::Serialize(*user), expected);
    EXPECT_EQ(UserModel::Serialize(*UserModel::UnPack(UserModel::Pack(*user))), expected);
    EXPECT_EQ(UserModel::Pack(UserModel()).at("FinishedContracs"), "null");
    EXPECT_EQ(Deserialize<LocalNotificationModel>(R"({"fireDate": "2026-03-02T14:30:00.25+02:30"})").fireDate,
              START_DATE);
}

TEST_F(UserModelTest, CleansAnOldSaveUpOnce)
{
    auto user = UserModel::Deserialize(R"({"flags": null, "gameSettings": {}, "savedStats": {
        "endorsement_reclaims": {}, "clicks": {"all": "50", "allMax": "20", "life": "3", "game": null}}})");
    ASSERT_EQ(user->savedStats.size(), 1u);
    EXPECT_EQ(user->savedStats["clicks"].life, 50);
    EXPECT_EQ(user->savedStats["clicks"].lifeMax, 20);
    EXPECT_TRUE(user->gameSettings.disableSwipe);

    user->savedStats["clicks"].ResetLifeStats();
    EXPECT_EQ(UserModel::Deserialize(UserModel::Serialize(*user))->savedStats["clicks"].life, 0);
}

TEST_F(UserModelTest, ReportsWhatItCannotRead)
{
    StartEngine();
    EXPECT_FALSE(UserModel::Deserialize(""));
    EXPECT_THROW(UserModel::Deserialize("{"), JsonError);
    ExpectError("counters");
    EXPECT_FALSE(UserModel::Deserialize(R"({"counters": {"visits": []}})"));

    EXPECT_FALSE(UserModel::UnPack({}));
    ExpectError("Failed to deserialize UserModel.resources");
    EXPECT_EQ(UserModel::UnPack({{"resources", "7"}, {"inbox", "{"}, {"items", R"({"hat": 2})"}})->items["hat"], 2);
}

// The game writes its amounts out in full, so a save never makes more digits than its text holds. One that would is
// refused from its text, before any long number is built.
TEST_F(UserModelTest, ASaveWhoseAmountsWouldMakeMoreDigitsThanItsTextHoldsIsRefusedFromItsText)
{
    StartEngine();
    const auto saveOf = [](int count, std::string_view amount)
    {
        std::string amounts;
        for (int i = 0; i < count; ++i)
            amounts += fmt::format(R"({}"r{}": "{}")", i == 0 ? "" : ", ", i, amount);
        return fmt::format(R"({{"resources": {{{}}}, "savedStats": {{"clicks": {{"all": "{}"}}}}}})", amounts, amount);
    };
    const auto secondsToRead = [](const std::string& save, std::string& fault)
    {
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(UserModel::TryDeserialize(save, &fault));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    constexpr int AMOUNTS = 200;
    std::string fault;
    const double unparsedSeconds = secondsToRead(saveOf(AMOUNTS, "x"), fault);
    EXPECT_THAT(fault, testing::HasSubstr("expected a whole number"));
    const std::string huge = saveOf(AMOUNTS, "9e2999");
    EXPECT_LE(secondsToRead(huge, fault), 1.5 * unparsedSeconds + 0.5) << unparsedSeconds << " s for unparsed amounts";
    EXPECT_EQ(fault, fmt::format("resources: its numbers would make more than {} digits in all", huge.size()));

    // Every digit that a text writes out counts once, wherever it stands, and an exponent that the text could hold
    // is read.
    const std::string full = saveOf(3, std::string(MOST_JSON_DIGITS, '9'));
    EXPECT_EQ(UserModel::TryDeserialize(full)->savedStats["clicks"].all.ToString(), std::string(MOST_JSON_DIGITS, '9'));
    EXPECT_EQ(UserModel::TryDeserialize(R"({"resources": {"Points": "12e30"}})")->resources["Points"].ToString(),
              "12" + std::string(30, '0'));
    EXPECT_FALSE(UserModel::TryDeserialize(R"({"resources": {"Points": "12e40"}})", &fault));
    EXPECT_FALSE(UserModel::TryDeserialize(R"({"savedStats": {"clicks": {"all": "1e99"}}})"));
    ExpectError("its numbers would make more than");
    EXPECT_FALSE(UserModel::Deserialize(huge));
    // A save spread over records holds each record's amounts in that record's text.
    ExpectError("Failed to deserialize UserModel.resources");
    const auto spread =
        UserModel::UnPack({{"resources", R"({"Points": "1e99"})"}, {"bankAccounts", R"({"a": "1e9"})"}});
    EXPECT_TRUE(spread->resources.empty());
    EXPECT_EQ(spread->bankAccounts["a"], 1'000'000'000);
}

// Building a number takes the square of its length: a million digits written out in full held a start for 20 s. An
// amount longer than play makes is refused from its text, in every field, in the time that reading the text takes.
TEST_F(UserModelTest, AnAmountLongerThanPlayMakesIsRefusedBeforeItIsBuilt)
{
    StartEngine();
    const std::string million(1'000'000, '7');
    const std::string longest(MOST_JSON_DIGITS, '7');
    for (const std::string_view form :
         {R"({"resources": {"Points": "#"}})", R"({"bankAccounts": {"banked_premium": "#"}})",
          R"({"selectedCandidate": {"progress": "#"}})", R"({"savedStats": {"clicks": {"weekly": "#"}}})",
          R"({"welcomeBackOffer": {"points": "#", "seconds": 60}})",
          R"({"timeAwayBeforePrize": [{"from": 5, "until": 6, "points": "#"}]})"})
    {
        SCOPED_TRACE(form);
        const auto saveWith = [form](std::string_view amount)
        {
            std::string save(form);
            return save.replace(save.find('#'), 1, amount);
        };
        std::string fault;
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(UserModel::TryDeserialize(saveWith(million), &fault));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 0.5);
        EXPECT_THAT(fault, testing::HasSubstr("expected a whole number of at most 3000 digits, found \"7777"));
        // Leading zeros are read as digits too.
        EXPECT_FALSE(UserModel::TryDeserialize(saveWith("0" + longest)));
        const auto read = UserModel::TryDeserialize(saveWith(longest));
        ASSERT_TRUE(read);
        EXPECT_EQ(ReachableValues::Of(nullptr, nullptr).FindUnreachable(*read), "");
    }

    // A statistic may fall below zero, and the longest that the check lets the game write reads back: its sign is no
    // digit.
    UserModel spent;
    spent.savedStats["clicks"].weekly = -BigInteger(longest);
    ASSERT_EQ(ReachableValues::Of(nullptr, nullptr).FindUnreachable(spent), "");
    const auto read = UserModel::TryDeserialize(UserModel::Serialize(spent));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->savedStats["clicks"].weekly, spent.savedStats["clicks"].weekly);
}

// A field that play bounds, but the save does not, lets a damaged save play what no play can mean. (A notification's
// date is written as text of four-digit years, and is no number of the save.)
TEST_F(UserModelTest, EveryNumberAndAmountOfASaveHasItsRange)
{
    std::vector<std::string> unranged;
    FindUnranged<UserModel>("", unranged);
    EXPECT_THAT(unranged, testing::IsEmpty());

    // The walk reaches into records, lists, maps and optionals.
    FindUnranged<UnrangedRecord>("", unranged);
    EXPECT_THAT(unranged, testing::ElementsAre("counts", "namesByLevel (its keys)"));
    // A campaign never played holds every field at a value that play reaches.
    EXPECT_NO_THROW(CheckSavedRanges(UserModel()));
}

TEST_F(UserModelTest, FindsTheValuesThatNoPlayReaches)
{
    StartEngine();
    const ReachableValues reach = ReachableValues::Of(
        Deserialize<std::shared_ptr<CandidatesConfig>>(R"({"milestones": [{"level": 3}, {"level": 50}]})").get(),
        Deserialize<std::shared_ptr<PoliticianSystemConfig>>(R"({"Recipes": [{"maxLevel": 12}, {"maxLevel": 6}]})")
            .get());
    EXPECT_EQ(reach.candidateLevel, 50 + ReachableValues::LEVELS_PAST_CONTENT);
    EXPECT_EQ(reach.politicianLevel, 12 + ReachableValues::LEVELS_PAST_CONTENT);
    EXPECT_EQ(ReachableValues::Of(nullptr, nullptr).candidateLevel, ReachableValues::LEVELS_PAST_CONTENT);

    // Content that names a level no play reaches would lift the bound with it, so it is refused.
    EXPECT_NO_THROW(
        Deserialize<CandidatesConfig>(R"({"milestones": [{"level": 1000}], "electionEpicResources": {"0": "1"}})"));
    for (const char* candidates : {R"({"milestones": [{"level": 2147483647}]})", R"({"milestones": [{"level": -1}]})",
                                   R"({"electionEpicResources": {"1001": "5"}})"})
        EXPECT_THROW(Deserialize<CandidatesConfig>(candidates), JsonError) << candidates;
    // A seat's resources are listed from level 0: one for each level up to the last reads, and one more names a level
    // past it.
    std::string seats = R"({"electionEventResources": ["1")";
    for (int seat = 1; seat <= ContentRanges::LAST_LEVEL; ++seat)
        seats += R"(, "1")";
    EXPECT_NO_THROW(Deserialize<CandidatesConfig>(seats + "]}"));
    EXPECT_THAT([&] { Deserialize<CandidatesConfig>(seats + R"(, "1"]})"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("is 1001;")));
    EXPECT_THROW(Deserialize<PoliticianSystemConfig>(R"({"Recipes": [{"maxLevel": 12}, {"maxLevel": 5000}]})"),
                 JsonError);

    const std::pair<std::string, std::string> MODELS[] = {
        {R"({"selectedCandidate": {"level": 1050}, "counters": {"politician_ada_level": 1012, "tutorial_level": -1},
            "resources": {"Points": "0"}, "bankAccounts": {"piggy": "0"}, "investments": {"stand": {"amount": 2,
            "productionTime": -0.25}, "shop": {"productionTime": 907200}}})",
         ""},
        {R"({"selectedCandidate": {"level": 1051}})", "selectedCandidate.level is 1051"},
        {R"({"selectedCandidate": {"level": -1}})", "selectedCandidate.level is -1; it is 0 or more"},
        {R"({"selectedCandidate": {"progress": "-3"}})",
         "selectedCandidate.progress is \"-3\"; it is a whole number from 0, of at most 3000 digits"},
        {R"({"counters": {"politician_ada_level": 1013}})", "counters.politician_ada_level is 1013"},
        {R"({"counters": {"politician_ada_level": -1}})", "counters.politician_ada_level is -1"},
        {R"({"resources": {"Points": "-12345678901234567890"}})",
         "resources.Points is \"-12345678901234567890\"; it is a whole number from 0, of at most 3000 digits"},
        {R"({"items": {"hat": -1}})", "items.hat is -1; it is 0 or more"},
        {R"({"investments": {"stand": {"amount": -2}}})", "investments.stand.amount is -2; it is from 0 to 3000"},
        {R"({"endorsements": {"union": -1}})", "endorsements.union is -1; it is 0 or more"},
        {R"({"timers": {"timeTravel": 2147483647, "createdAt": -253402300799}, "upgrades": {"hat": 253402300799},
            "spells": {"poll": {"endTimes": [253402300799]}}})",
         ""},
        {R"({"timers": {"createdAt": 253402300800}})",
         "timers.createdAt is 253402300800; it is a time no further than the year 9999 from 1970"},
        {R"({"timers": {"timeTravel": 2147483648}})", "timers.timeTravel is 2147483648"},
        // Travel only goes forward: back, it would stop the staffers' pay and move every reset.
        {R"({"timers": {"timeTravel": -1}})", "timers.timeTravel is -1"},
        {R"({"timers": {"calendarMovedBack": -604800}})", "timers.calendarMovedBack is -604800"},
        {R"({"timers": {"reset_daily_contracts": -9223372036854775808}})",
         "timers.reset_daily_contracts is -9223372036854775808; it is a time no further than the year 9999 from 1970"},
        {R"({"upgrades": {"hat": 9223372036854775807}})",
         "upgrades.hat is 9223372036854775807; it is a time no further than the year 9999 from 1970"},
        {R"({"spells": {"poll": {"endTimes": [5, 9223372036854775807]}}})",
         "spells.poll.endTimes is 9223372036854775807; it is a time from 1970 to the year 9999"},
        {R"({"gachaBoxes": {"box": {"lastFreePullAdViewedTimestamp": 9223372036854775807}}})",
         "gachaBoxes.box.lastFreePullAdViewedTimestamp is 9223372036854775807; it is a time no further than the year "
         "9999 from 1970"},
        {R"({"gameLogs": {"ads": [{"ts": 9223372036854775807, "msg": "seen"}]}})",
         "gameLogs.ads.ts is 9223372036854775807; it is a time no further than the year 9999 from 1970"},
        {R"({"FinishedContracs": {"daily": {"StartingDate": 9223372036854775807}}})",
         "FinishedContracs.daily.StartingDate is 9223372036854775807; it is a time no further than the year 9999 from "
         "1970"},
        {R"({"ImportantAnnouncements": {"news": {"lastExecution": 9223372036854775807}}})",
         "ImportantAnnouncements.news.lastExecution is 9223372036854775807; it is a time no further than the year 9999 "
         "from 1970"},
        {R"({"timeAwayBeforePrize": [{"from": 5000, "until": 4999}]})",
         "timeAwayBeforePrize holds a stretch from 5000 until 4999"},
        {R"({"timeAwayBeforePrize": [{"from": 5000, "until": 9223372036854775807}]})",
         "timeAwayBeforePrize.until is 9223372036854775807; it is a time no further than the year 9999 from 1970"},
        {R"({"timeAwayBeforePrize": [{"from": 5000, "until": 6000, "points": "-1"}]})",
         "timeAwayBeforePrize.points is \"-1\"; it is a whole number from 0, of at most 3000 digits"},
        {R"({"welcomeBackOffer": {"points": "-1", "seconds": 3600}})",
         "welcomeBackOffer.points is \"-1\"; it is a whole number from 0, of at most 3000 digits"},
        {R"({"welcomeBackOffer": {"points": "5", "seconds": -1}})",
         "welcomeBackOffer.seconds is -1; it is a number of seconds from 0"},
        // A withdrawal would take what the account holds below zero from the player.
        {R"({"bankAccounts": {"banked_premium": "-120"}})",
         "bankAccounts.banked_premium is \"-120\"; it is a whole number from 0, of at most 3000 digits"},
        // Each frame pays every whole cycle that the time holds, and keeps the rest.
        {R"({"investments": {"stand": {"amount": 1, "productionTime": 1e308}}})",
         "investments.stand.productionTime is \"Infinity\"; it is a number of seconds no further than 1.3e13 from 0"},
        {R"({"investments": {"stand": {"amount": 1, "productionTime": "Infinity"}}})",
         "investments.stand.productionTime is \"Infinity\"; it is a number of seconds no further than 1.3e13 from 0"},
        {R"({"investments": {"stand": {"amount": 1, "productionTime": "NaN"}}})",
         "investments.stand.productionTime is \"NaN\"; it is a number of seconds no further than 1.3e13 from 0"},
        // A week away at the fastest speed fills a floor that far, and no further; earlier builds kept up to 4.6e16 s,
        // which is read as that week, and refused anything further.
        {R"({"investments": {"stand": {"amount": 1, "productionTime": 1.2e13}}})", ""},
        {R"({"investments": {"stand": {"amount": 1, "productionTime": 1e17}}})",
         "investments.stand.productionTime is 1e+17; it is a number of seconds no further than 1.3e13 from 0"},
        {R"({"resourceGenerators": {"Event": {"generatorTime": -1e30}}})",
         "resourceGenerators.Event.generatorTime is -1e+30; it is a number of seconds no further than 1.3e13 from 0"},
        {R"({"resourceGenerators": {"Event": {"generatedAmount": -1}}})",
         "resourceGenerators.Event.generatedAmount is -1; it is 0 or more"},
        {R"({"timeWarpPacks": {"hour": {"amount": -3}}})", "timeWarpPacks.hour.amount is -3; it is 0 or more"},
        {R"({"pendingPull": {"box": -5}})", "pendingPull.box is -5; it is from 0 to 100000"},
        {R"({"pendingPull": {"box": 2147483647}})", "pendingPull.box is 2147483647; it is from 0 to 100000"},
        {R"({"spells": {"poll": {"endTimes": [-5]}}})",
         "spells.poll.endTimes is -5; it is a time from 1970 to the year 9999"},
        {R"({"gachaBoxes": {"box": {"pulledItems": {"hat": -1}}}})",
         "gachaBoxes.box.pulledItems.hat is -1; it is 0 or more"},
        {R"({"lastIdleBoot": {"bootClock": "-Infinity"}})",
         "lastIdleBoot.bootClock is \"-Infinity\"; it is a number of seconds no further than the year 9999 from 1970"},
    };
    for (const auto& [model, found] : MODELS)
        EXPECT_EQ(reach.FindUnreachable(*UserModel::Deserialize(model)), found) << model;

    UserModel noted;
    noted.timeAwayBeforePrize.assign(UserModel::MOST_TIME_AWAY_BEFORE_PRIZE, {5000, 6000});
    EXPECT_EQ(reach.FindUnreachable(noted), "");
    noted.timeAwayBeforePrize.push_back({6000, 7000});
    EXPECT_EQ(reach.FindUnreachable(noted), "timeAwayBeforePrize holds 65 stretches");

    // What the game would write and its next start refuse is found before it is written, as the start finds it.
    UserModel grown;
    grown.savedStats["clicks"].all = BigInteger::ParseOrZero("1" + std::string(MOST_JSON_DIGITS, '0'));
    EXPECT_THAT(reach.FindUnreachable(grown),
                testing::Eq("savedStats.clicks.all is \"100000000000000000000000000000000000000...; it is a whole "
                            "number of at most 3000 digits"));
    EXPECT_FALSE(UserModel::TryDeserialize(UserModel::Serialize(grown)));
    grown.savedStats["clicks"].all = -BigInteger::ParseOrZero(std::string(MOST_JSON_DIGITS, '9'));
    EXPECT_EQ(reach.FindUnreachable(grown), "");
    grown.investments["stand"].productionTime = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(reach.FindUnreachable(grown),
              "investments.stand.productionTime is \"NaN\"; it is a number of seconds no further than 1.3e13 from 0");
}

// Every time that the check of a save reads moves with the calendar; what is unset or a duration stays.
// Earlier builds kept a floor's time up to the longest replay of time at the fastest speed, and any count of floors: such
// a save loads, in either form, as far as play now takes a floor, where refusing it would set the campaign aside.
TEST_F(UserModelTest, ASaveOfAnEarlierBuildLoadsAsFarAsPlayGoes)
{
    const ReachableValues reach = ReachableValues::Of(nullptr, nullptr);
    const std::string earlier = R"({"investments": {"stand": {"amount": 2147483647, "productionTime": 4.5e16},
        "shop": {"amount": 3001, "productionTime": -4.5e16}}, "resourceGenerators": {"Event": {"generatorTime": 2e16}}})";
    const Json document = ParseJson(earlier);
    PlayerRecords records;
    for (const auto& [key, value] : document.as_object())
        records[key] = FormatJson(value);
    for (const std::shared_ptr<UserModel>& model : {UserModel::TryDeserialize(earlier), UserModel::UnPack(records)})
    {
        ASSERT_TRUE(model);
        EXPECT_EQ(reach.FindUnreachable(*model), "");
        EXPECT_EQ(model->investments["stand"].amount, 3000);
        EXPECT_EQ(model->investments["stand"].productionTime, SavedRanges::MOST_CYCLE_SECONDS);
        EXPECT_EQ(model->investments["shop"].amount, 3000);
        EXPECT_EQ(model->investments["shop"].productionTime, -SavedRanges::MOST_CYCLE_SECONDS);
        EXPECT_EQ(model->resourceGenerators["Event"].generatorTime, SavedRanges::MOST_CYCLE_SECONDS);
        EXPECT_EQ(reach.FindUnreachable(*UserModel::TryDeserialize(UserModel::Serialize(*model))), "");
    }
}

TEST_F(UserModelTest, EveryTimeMovesBackWithTheCalendarOnce)
{
    StartEngine();
    const std::string saved = R"({"timers": {"lastIdle": 5000, "never": 0, "timeTravel": 60,
        "investmentSpeedBoostDuration": 900}, "upgrades": {"hat": 5000}, "spells": {"poll": {"endTimes": [5000, 900]}},
        "gachaBoxes": {"box": {"lastFreePullAdViewedTimestamp": 5000}}, "gameLogs": {"ads": [{"ts": 5000}]},
        "FinishedContracs": {"daily": {"StartingDate": 5000}}, "ImportantAnnouncements": {"news": {"lastExecution": 5000}},
        "timeAwayBeforePrize": [{"from": 5000, "until": 6000}]})";
    const std::shared_ptr<UserModel> model = UserModel::Deserialize(saved);
    EXPECT_TRUE(SavedTimes::MoveBack(*model, 800));
    std::vector<std::int64_t> times;
    SavedTimes::ForEach(*model, [&](std::string_view, std::string_view, std::int64_t time) { times.push_back(time); });
    EXPECT_EQ(times, (std::vector<std::int64_t>{4200, 0, 4200, 4200, 100, 4200, 4200, 4200, 4200, 4200, 5200}));
    EXPECT_EQ(model->timers.ValueOr("timeTravel"), 60);
    EXPECT_EQ(model->timers.ValueOr("investmentSpeedBoostDuration"), 900);
    EXPECT_EQ(SavedTimes::MovedBack(*model), 800);
}

// A move never clamps a time nor changes the order of times: a model whose past reaches beyond where the calendar came
// back to was on that calendar already, and keeps its times. The sum of the moves stays within what the next launch
// reads, however often the clock goes to the year 9000 and back.
TEST_F(UserModelTest, AMoveKeepsEveryTimeAfter1970AndInItsOrder)
{
    StartEngine();
    const std::string saved = R"({"timers": {"createdAt": 1000, "lastIdle": 5000}, "upgrades": {"hat": 3000}})";
    const std::tuple<std::int64_t, std::int64_t, bool> MOVES[] = {
        {1000, 0, false}, {4999, 0, false}, {2001, 4000, false}, {2000, 4000, true}, {999, 0, true}};
    for (const auto& [seconds, after, moves] : MOVES)
    {
        const std::shared_ptr<UserModel> model = UserModel::Deserialize(saved);
        EXPECT_EQ(SavedTimes::MoveBack(*model, seconds, after), moves) << seconds << " after " << after;
        EXPECT_EQ(model->timers.ValueOr("lastIdle"), moves ? 5000 - seconds : 5000) << seconds;
        EXPECT_EQ(SavedTimes::MovedBack(*model), moves ? seconds : 0) << seconds;
    }

    const std::int64_t toTheYear9000 = 221'845'392'000 - 1'772'452'800;
    const std::shared_ptr<UserModel> model = UserModel::Deserialize(R"({"timers": {"createdAt": 1772452800}})");
    for (int trip = 0; trip < 2; ++trip)
        SavedTimes::MoveBack(*model, toTheYear9000, 1'772'452'800);
    EXPECT_EQ(SavedTimes::MovedBack(*model), LATEST_TIME);
    EXPECT_EQ(ReachableValues().FindUnreachable(*model), "");
}

// A save follows each move of the calendar that it missed, once, and only in the times that the move took back: the
// campaign's start and the purchases from before the clock ran ahead stay. A save written before the clock ran ahead,
// or on the calendar that the move left, is on the true calendar already.
TEST_F(UserModelTest, ASaveFollowsTheMovesItMissedInTheTimesTheyTookBack)
{
    StartEngine();
    // Ahead to 100,000 and back to 30,000; later ahead to 200,000 and back to 60,000.
    const std::vector<CalendarMove> MOVES{{100'000, 70'000, 1}, {200'000, 140'000, 2}};
    struct Case
    {
        const char* what;
        std::int64_t savedAt;
        std::optional<int> followed;
        std::int64_t travel;
        std::int64_t moved;
    };
    const Case CASES[] = {
        {"saved ahead, from before the moves were noted", 90'000, {}, 0, 70'000},
        {"saved ahead of the second move", 190'000, 1, 0, 140'000},
        {"saved before the clock ran ahead", 29'000, {}, 0, 0},
        {"saved on the calendar that the first move left", 31'000, 1, 0, 0},
        {"saved before the clock ran ahead, with time travel", 33'000, {}, 5'000, 0},
        {"saved ahead, with time travel", 95'000, {}, 5'000, 70'000},
    };
    for (const auto& [what, savedAt, followed, travel, moved] : CASES)
    {
        SCOPED_TRACE(what);
        Dictionary timers{{"createdAt", 1000},
                          {"secondLevelReached", 15'000},
                          {"savedAt", savedAt},
                          {"reset_weekly_contracts", savedAt + 5000},
                          {"timeTravel", travel}};
        if (followed)
            timers["calendarMoves"] = *followed;
        const Dictionary saved{
            {"timers", timers},
            {"upgrades", {{"slogan", 2000}, {"poll", savedAt - 2000}}},
            {"spells", {{"poll", {{"endTimes", {savedAt + 1000}}}}}},
            {"gameLogs", {{"premium", {{{"ts", 2000}}, {{"ts", savedAt - 2000}}}}}},
        };
        const std::shared_ptr<UserModel> model = UserModel::Deserialize(FormatJson(saved));
        EXPECT_EQ(SavedTimes::FollowCalendar(*model, MOVES, travel), moved);
        const std::int64_t now = model->timers.ValueOr("savedAt");
        EXPECT_EQ(now, savedAt - moved);
        EXPECT_EQ(model->timers.ValueOr("reset_weekly_contracts") - now, 5000);
        EXPECT_EQ(model->spells.at("poll").endTimes, std::vector<std::int64_t>{now + 1000});
        EXPECT_EQ(model->gameLogs.at("premium").at(1).ts, now - 2000);
        EXPECT_EQ(model->upgrades.at("poll"), now - 2000);
        EXPECT_EQ(model->gameLogs.at("premium").at(0).ts, 2000);
        EXPECT_EQ(model->upgrades.at("slogan"), 2000);
        EXPECT_EQ(model->timers.ValueOr("createdAt"), 1000);
        EXPECT_EQ(model->timers.ValueOr("secondLevelReached"), 15'000);
        EXPECT_EQ(SavedTimes::MovedBack(*model), moved);
        EXPECT_EQ(model->timers.ValueOr("calendarMoves"), 2);

        // Read again, it moves no further.
        const std::string followedOnce = UserModel::Serialize(*model);
        EXPECT_EQ(SavedTimes::FollowCalendar(*model, MOVES, travel), 0);
        EXPECT_EQ(UserModel::Serialize(*model), followedOnce);
    }

    // A clock put right in two steps: the second move comes back past where the first one left the calendar, and a save
    // from before both follows each of them in turn.
    const std::vector<CalendarMove> STEPS{{1'000'000, 700'000, 1}, {310'000, 280'000, 2}};
    const std::shared_ptr<UserModel> model =
        UserModel::Deserialize(R"({"timers": {"createdAt": 1000, "savedAt": 990000, "lastIdle": 990000}})");
    EXPECT_EQ(SavedTimes::FollowCalendar(*model, STEPS, 0), 980'000);
    EXPECT_EQ(model->timers.ValueOr("lastIdle"), 10'000);
    EXPECT_EQ(model->timers.ValueOr("createdAt"), 1000);

    // A count that the record does not hold cannot tell which moves were followed: none is, and the count is the
    // record's from then on, so that the next move is followed once.
    for (const int followed : {-1, 3, 99})
    {
        SCOPED_TRACE(followed);
        const std::shared_ptr<UserModel> counted = UserModel::Deserialize(
            FormatJson(Dictionary{{"timers", {{"savedAt", 990'000}, {"calendarMoves", followed}}}}));
        EXPECT_EQ(SavedTimes::FollowCalendar(*counted, STEPS, 0), 0);
        EXPECT_EQ(counted->timers.ValueOr("savedAt"), 990'000);
        EXPECT_EQ(counted->timers.ValueOr("calendarMoves"), 2);
    }
}

// A move that knows the leap that put the calendar ahead takes back only what was written from its end on: what was set
// before it stays, a spell's end or a reset still ahead among it, however far it lies past where the calendar came back
// to. The same move from a build that did not note its leap takes back all that it came back over, and a model with a
// time ahead then cannot follow it.
TEST_F(UserModelTest, AMoveTakesBackOnlyWhatWasWrittenSinceTheLeapThatPutTheCalendarAhead)
{
    StartEngine();
    // Ahead from 100,000 to 900,000, and back from 1,000,000 to 300,000.
    const CalendarMove move{1'000'000, 700'000, 1, {100'000, 900'000}};
    const auto saved = [](std::int64_t travel)
    {
        const auto at = [travel](std::int64_t time) { return time + travel; };
        return FormatJson(Dictionary{
            {"timers",
             {{"createdAt", at(1000)},
              {"reset_weekly_contracts", at(120'000)},
              {"offer_ends", at(899'000)},
              {"lastIdle", at(900'000)},
              {"savedAt", at(950'000)},
              {"timeTravel", travel}}},
            {"upgrades", {{"slogan", at(100'000)}, {"poll", at(940'000)}}},
            {"spells", {{"week", {{"endTimes", {at(350'000)}}}}, {"boom", {{"endTimes", {at(960'000)}}}}}},
        });
    };
    for (const std::int64_t travel : {0, 5'000})
    {
        SCOPED_TRACE(travel);
        const std::shared_ptr<UserModel> model = UserModel::Deserialize(saved(travel));
        EXPECT_EQ(SavedTimes::FollowCalendar(*model, std::span(&move, 1), travel), 700'000);
        const auto at = [travel](std::int64_t time) { return time + travel; };
        EXPECT_EQ(model->timers.ValueOr("createdAt"), at(1000));
        EXPECT_EQ(model->upgrades.at("slogan"), at(100'000));
        EXPECT_EQ(model->timers.ValueOr("reset_weekly_contracts"), at(120'000));
        EXPECT_EQ(model->spells.at("week").endTimes, std::vector<std::int64_t>{at(350'000)});
        EXPECT_EQ(model->timers.ValueOr("offer_ends"), at(899'000));
        EXPECT_EQ(model->timers.ValueOr("lastIdle"), at(200'000));
        EXPECT_EQ(model->upgrades.at("poll"), at(240'000));
        EXPECT_EQ(model->timers.ValueOr("savedAt"), at(250'000));
        EXPECT_EQ(model->spells.at("boom").endTimes, std::vector<std::int64_t>{at(260'000)});
    }

    const CalendarMove unknown{1'000'000, 700'000, 1};
    const std::shared_ptr<UserModel> model = UserModel::Deserialize(saved(0));
    EXPECT_EQ(SavedTimes::FollowCalendar(*model, std::span(&unknown, 1), 0), 0);
    EXPECT_EQ(model->timers.ValueOr("savedAt"), 950'000);
    EXPECT_EQ(model->spells.at("week").endTimes, std::vector<std::int64_t>{350'000});

    // Written ahead at 800,000, a time lands at 100,000, before a purchase at 240,000 set before the leap, on the
    // calendar from before it, as a move that does not know the leap cannot tell. One that would land in 1970 is not
    // taken back either way.
    const std::string ahead = R"({"timers": {"createdAt": 1000, "savedAt": 800000}, "upgrades": {"hat": 240000}})";
    const std::shared_ptr<UserModel> overtaking = UserModel::Deserialize(ahead);
    EXPECT_FALSE(SavedTimes::MoveBack(*overtaking, 700'000, 300'000));
    EXPECT_TRUE(SavedTimes::MoveBack(*overtaking, 700'000, 300'000, {250'000, 400'000}));
    EXPECT_EQ(overtaking->timers.ValueOr("savedAt"), 100'000);
    EXPECT_EQ(overtaking->upgrades.at("hat"), 240'000);
    EXPECT_FALSE(SavedTimes::MoveBack(*UserModel::Deserialize(ahead), 800'000, 300'000, {250'000, 400'000}));

    // Saved past where the calendar came back to, but before the leap: the model was on the calendar from before it.
    const std::shared_ptr<UserModel> before = UserModel::Deserialize(
        R"({"timers": {"createdAt": 1000, "savedAt": 320000, "reset_weekly_contracts": 330000}})");
    EXPECT_EQ(SavedTimes::FollowCalendar(*before, std::span(&move, 1), 0), 0);
    EXPECT_EQ(before->timers.ValueOr("reset_weekly_contracts"), 330'000);
    EXPECT_EQ(SavedTimes::MovedBack(*before), 0);

    // A contract finished is dated at the midnight before, which on the day that the calendar leapt to reads earlier
    // than the leap's end: one finished there is taken back, and one finished before the leap, on its own day, stays.
    constexpr std::int64_t DAY = 86400;
    const CalendarMove daysAhead{21 * DAY, 14 * DAY, 1, {8 * DAY + 36'000, 20 * DAY + 36'000}};
    for (const std::int64_t travel : {0, 3600})
    {
        SCOPED_TRACE(travel);
        const std::shared_ptr<UserModel> contracts = UserModel::Deserialize(fmt::format(
            R"({{"timers": {{"createdAt": 1000, "savedAt": {}, "timeTravel": {}}}, "FinishedContracs": {{
                "before": {{"name": "before", "type": "Daily", "StartingDate": {}, "IsClaimed": true}},
                "ahead": {{"name": "ahead", "type": "Daily", "StartingDate": {}, "IsClaimed": true}}}}}})",
            20 * DAY + 40'000 + travel, travel, 8 * DAY, 20 * DAY));
        EXPECT_EQ(SavedTimes::FollowCalendar(*contracts, std::span(&daysAhead, 1), travel), 14 * DAY);
        EXPECT_EQ(contracts->FinishedContracs->at("before").StartingDate, 8 * DAY);
        EXPECT_EQ(contracts->FinishedContracs->at("ahead").StartingDate, 6 * DAY);
    }
}

struct UserStoresTest : EngineTest
{
    UserStoresTest()
    {
        StartEngine();
        users().SetUser(std::make_shared<UserModel>());
    }

    static UserManager& users() { return UserManager::instance(); }
    static constexpr GameMode MAIN = GameMode::Default;
};

TEST_F(UserStoresTest, MaximaFollowTheRun)
{
    users().ModifySavedStat("clicks", 5, MAIN);
    users().GetSavedStat("clicks", false, MAIN)->ResetGameStats();
    users().ModifySavedStat("clicks", 3, MAIN);
    users().ModifySavedStat("clicks", -1, MAIN);
    const std::pair<const char*, int> windows[] = {{"saved_game", 3}, {"saved_life", 8},    {"saved_life_max", 5},
                                                   {"saved_all", 8},  {"saved_all_max", 5}, {"saved_weekly", 8}};
    for (const auto& [window, value] : windows)
        EXPECT_EQ(users().GetSavedStatValue(window, "clicks", MAIN), value) << window;
}

TEST_F(UserStoresTest, ADefaultIsKeptOnlyWhenGiven)
{
    EXPECT_EQ(users().GetTimer("nap", 0, MAIN), 0);
    EXPECT_TRUE(users().GetTimers(MAIN)->empty());
    users().SetTimer("nap", 0, MAIN);
    EXPECT_EQ(users().GetTimer("nap", 300, MAIN), 300);
    EXPECT_EQ(users().GetTimer("nap", 7, MAIN), 300);
}

TEST_F(UserStoresTest, PruningKeepsTheNewestLogs)
{
    for (int time = 1; time <= 5; ++time)
        users().AddGameLog("ads", {time, "seen"}, MAIN);
    users().PruneGameLogs("ads", 2, MAIN);
    EXPECT_THAT(*users().GetGameLogsByType("ads", MAIN),
                testing::ElementsAre(GameLogModel{4, "seen"}, GameLogModel{5, "seen"}));
}
}
}
