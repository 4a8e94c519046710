/*
 * Runs the rule helpers for prerequisites, objectives, rewards, costs, loot, grants and stat
 * modifiers inside a launched game, and checks what they return, pay or log. Rules are mostly
 * written as JSON text and go through Deserialize, so reading a rule and applying it are tested
 * together. The player's state sits in the UserManager and ResourceManager singletons: a test
 * launches first, then sets the history or balance it depends on, then calls a helper and reads
 * the state back. Refusals are checked by the balance staying put, by the logged error, or by
 * both.
 */
#include "core/downloads/DownloadManager.h"
#include "core/time/TimeManager.h"
#include "economy/costs/CostHelper.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStat.h"
#include "rules/grants/GrantHelper.h"
#include "rules/objectives/ObjectiveHelper.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/LootHelper.h"
#include "rules/rewards/RewardHelper.h"
#include "session/user/UserManager.h"
#include "support/GameTest.h"

namespace landslide
{
namespace
{
class RulesTest : public GameTest
{
public:
    // This is the balance that rewards and costs reach when their JSON names the resource
    // "Premium".
    static BigInteger Gold() { return ResourceManager::instance().GetResource(ResourceType::PREMIUM); }
    // Overwrites the balance rather than adding to it, so a test's sums start from a known number
    // whatever the launch left there.
    static void SetGold(int amount) { ResourceManager::instance().SetResource(ResourceType::PREMIUM, amount); }

    // Seeds one entry of each kind of history. The expected results in the tests that call this
    // depend on these exact values, so changing one here means recalculating them there.
    void LaunchWithHistory()
    {
        LaunchPastOpening();
        UserManager& user = UserManager::instance();
        user.SetFlag("raised", true);
        user.SetCounter("visits", 3);
        // A timer stores a moment, here 100 s ago. That lies well between the 50 s and 500 s that
        // the prerequisite cases ask for, so a slow run does not tip either of them.
        user.SetTimer("lunch", ServerTime() - 100);
        user.ModifySavedStat("clicks", 9);
    }
};

TEST_F(RulesTest, PrerequisitesReadThePlayersHistory)
{
    LaunchWithHistory();
    // A list passes only if all its entries do, so an empty one passes. "bool" is the outcome
    // wanted: visits is 3, so asking for 3 with false fails. A timer never set does not count as
    // elapsed even at 0 s, which is why "never" passes only with false. An entry lacking a field
    // fails instead of taking a default: a missing "bool" read as false would let the unset flag x
    // pass, and a missing "int" read as 0 would let lunch pass.
    const std::pair<const char*, bool> cases[] = {
        {R"([])", true},
        {R"([{"type": "flag", "string": "raised", "bool": true}])", true},
        {R"([{"type": "flag", "string": "raised", "bool": true}, {"type": "flag", "string": "x", "bool": true}])",
         false},
        {R"([{"type": "counter", "string": "visits", "int": 3, "bool": true}])", true},
        {R"([{"type": "counter", "string": "visits", "int": 3, "bool": false}])", false},
        {R"([{"type": "timer", "string": "lunch", "int": 50, "bool": true}])", true},
        {R"([{"type": "timer", "string": "lunch", "int": 500, "bool": true}])", false},
        {R"([{"type": "timer", "string": "never", "int": 0, "bool": true}])", false},
        {R"([{"type": "timer", "string": "never", "int": 0, "bool": false}])", true},
        {R"([{"type": "gameMode", "string": "Default"}])", true},
        {R"([{"type": "gameMode", "string": "UserEvent"}])", false},
        {R"([{"type": "flag", "string": "x"}])", false},
        {R"([{"type": "timer", "string": "lunch", "bool": true}])", false},
        {R"([{"type": "logicalConnector", "operator": "or", "prerequisites": [{"type": "flag", "string": "x"},
             {"type": "flag", "string": "raised", "bool": true}]}])",
         true},
    };
    for (const auto& [text, passes] : cases)
        EXPECT_EQ(PrerequisiteHelper::CheckPrerequisites(Deserialize<Prerequisites>(text)), passes) << text;

    // A type that the game does not know, as a later version's content may bring, fails for good in play, and the
    // rest of its file still plays; a version that is being judged is refused for it, at any depth.
    const char* unknown[] = {
        R"([{"type": "horoscope"}])",
        R"([{"type": "logicalConnector", "operator": "or", "prerequisites": [{"type": "horoscope"}]}])"};
    for (const char* text : unknown)
        EXPECT_FALSE(PrerequisiteHelper::CheckPrerequisites(Deserialize<Prerequisites>(text))) << text;
    ExpectError("Unhandled prerequisite type horoscope");
    // One empty element is enough to make parsing strict: the same texts that just evaluated to
    // false now throw while being read.
    DownloadManager::givenVersion.emplace_back();
    for (const char* text : unknown)
        EXPECT_THROW(Deserialize<Prerequisites>(text), JsonError) << text;
    // The list is static and outlives this test, so it is emptied to bring back the lenient
    // reading.
    DownloadManager::givenVersion.clear();
}

TEST_F(RulesTest, AnObjectiveComparesWithItsOwnCode)
{
    LaunchWithHistory();
    // The limit is written as text but must be compared as a number: clicks is 9, and as strings
    // "9" would not sort before "10".
    const auto objective = Deserialize<Dictionary>(
        R"({"type": "statValue", "statName": "clicks", "statType": "saved_all", "comparisonType": "lt", "bigInt": "10"})");
    EXPECT_TRUE(ObjectiveHelper::EvaluateObjective(objective)->IsMet());
    // Brings clicks to 10, exactly the limit, where "lt" must no longer hold.
    UserManager::instance().ModifySavedStat("clicks", 1);
    EXPECT_FALSE(ObjectiveHelper::EvaluateObjective(objective)->IsMet());
}

TEST_F(RulesTest, RewardsAreMultipliedAndBadAmountsRefused)
{
    LaunchPastOpening();
    SetGold(0);
    const RewardConfig gold = RewardConfig::OfResource(ResourceType::PREMIUM, 250);
    RewardHelper::ApplyRewards({gold}, 2);
    EXPECT_EQ(Gold(), 500);
    // The summary takes no multiplier, so it shows the configured 250 and not the 500 just paid.
    EXPECT_EQ(RewardHelper::SummarizeRewards({gold}), "+250 Premium");
    // Amounts of the same resource are summed under its name: 250 + 250 = 500.
    EXPECT_EQ(RewardHelper::GetAllResourceRewardAmounts({gold, gold}).at("Premium"), 500);

    // The amount below is the JSON number 5 where text is expected. It is reported as 0 and
    // nothing is paid, so the balance stays at 500.
    ExpectError("Invalid Resource amount 0");
    RewardHelper::ApplyReward(Deserialize<RewardConfig>(
        R"({"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": 5}})"));
    EXPECT_EQ(Gold(), 500);
}

// What the operator reads of a reward that cannot be paid names what is wrong with it.
TEST_F(RulesTest, AnUnpayableRewardIsToldWhy)
{
    LaunchPastOpening();
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "the reward names no type"},
        {R"({"type": "Resource"})", "the reward names no resource"},
        {R"({"type": "Item", "parameters": {}})", "the reward names no item"},
        {R"({"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": 5}})",
         "resourceAmount is a JSON number; amounts are written as text, such as \"5\""},
        {R"({"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "0"}})",
         R"(the resourceAmount "0" is too small: 1 at least)"},
    };
    for (const auto& [reward, why] : cases)
        EXPECT_THAT(RewardHelper::WhyUnpayable(Deserialize<RewardConfig>(reward)), testing::HasSubstr(why)) << reward;
}

// The checkout's products are described by their rewards at every start, the withdrawal from a bank among them.
TEST_F(RulesTest, AWithdrawalIsPutIntoWordsWithItsAccount)
{
    LaunchPastOpening();
    // Checked before the test localizes anything itself, so that it judges the descriptions made
    // during the launch.
    EXPECT_EQ(CountLogged("Unhandled reward type"), 0);
    const auto withdrawal =
        Deserialize<RewardConfig>(R"({"type": "BankAccountWithdrawal", "parameters": {"name": "banked_premium"}})");
    EXPECT_THAT(RewardHelper::LocalizeReward(withdrawal),
                testing::HasSubstr(LocalizationManager::instance().GetBankAccountName("banked_premium")));
}

// A prize list says what each prize is, and more only of pulls and spells; a kind that the game cannot grant is named.
TEST_F(RulesTest, APrizeWithNothingMoreToSayIsDescribedInSilence)
{
    LaunchPastOpening();
    const auto prizes = Deserialize<Rewards>(R"([
        {"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "250"}},
        {"type": "Spell", "parameters": {"name": "default_1", "count": 2}},
        {"type": "Item", "parameters": {"name": "badge_cove", "count": 1}},
        {"type": "TimeWarpPack", "parameters": {"string": "small"}},
        {"type": "SurpriseBoxPull", "parameters": {"boxName": "box", "pullAmount": "1"}}])");
    // A boost is named, with its count, as the alerts about it name it.
    EXPECT_THAT(RewardHelper::LocalizeRewards(prizes),
                testing::HasSubstr("2 × " + LocalizationManager::instance().GetSpellName("default_1")));
    EXPECT_NE(RewardHelper::LocalizeRewardsDescription(prizes), "");
    // A boost shows as its own picture, as in the inbox.
    EXPECT_TRUE(RewardHelper::GetRewardIcon(prizes.at(1)));
    // This has to come before the GearBox calls, whose messages contain the same words and would
    // be counted too.
    EXPECT_EQ(CountLogged("Unhandled reward type"), 0);

    const auto gearBox = Deserialize<RewardConfig>(R"({"type": "GearBox", "parameters": {}})");
    EXPECT_EQ(RewardHelper::LocalizeRewardDescription(gearBox), "");
    // Called only for what it logs. Together with the description above it makes the two messages
    // counted next, one for each call.
    RewardHelper::LocalizeReward(gearBox);
    EXPECT_EQ(CountLogged("Unhandled reward type GearBox"), 2);
}

TEST_F(RulesTest, CostsArePaidWholeOrNotAtAll)
{
    LaunchPastOpening();
    const auto costs = Deserialize<Costs>(R"([
        {"type": "Resource", "parameters": {"resourceType": "Points", "resourceAmount": "100"}},
        {"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "2"}}])");
    ResourceManager::instance().SetResource(ResourceType::POINTS, 1050);
    SetGold(7);
    // The scarcest resource decides: 1050 / 100 allows 10 purchases, but 7 / 2 allows only 3.
    EXPECT_EQ(CostHelper::MaxPurchasableFromCosts(costs), 3);

    AllowError("cost");
    // Four would take 400 Points, which are there, and 8 Premium, which are not. Points come first
    // in the list, so their unchanged balance shows that nothing is taken before the whole cost is
    // known to be covered.
    CostHelper::DeductCosts(costs, 4);
    EXPECT_EQ(ResourceManager::instance().GetResource(ResourceType::POINTS), 1050);
    CostHelper::DeductCosts(costs, 3);
    EXPECT_EQ(ResourceManager::instance().GetResource(ResourceType::POINTS), 750);
    // 7 - 3 × 2 = 1, which also shows that the refused purchase took no Premium.
    EXPECT_EQ(Gold(), 1);
}

TEST_F(RulesTest, LootFollowsItsOdds)
{
    LaunchPastOpening();
    // Odds are weights relative to their sum, here 1 + 0 + 3 = 4. Each loot has a different
    // amount, so the amount tells which one was rolled.
    const auto table = Deserialize<LootTableConfig>(R"({"name": "hat", "loots": [
        {"odds": 1, "type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "1"}},
        {"odds": 0, "type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "2"}},
        {"odds": 3, "type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "3"}}]})");
    StringMap<int> wins;
    for (int roll = 0; roll < 2000; ++roll)
        ++wins[LootHelper::RollForReward(table)->Text("resourceAmount")];
    // A quarter of 2000 rolls is 500, with a standard deviation of about 19, so a margin of 80
    // leaves chance failures very rare.
    EXPECT_NEAR(wins["1"], 500, 80);
    EXPECT_EQ(wins["2"], 0);

    // A period that its reader cannot take would pay its default instead.
    for (const char* period : {"0.5", "1e300", "2147483648", "-60"})
        EXPECT_THROW(Deserialize<LootConfig>(
                         fmt::format(R"({{"odds": 1, "type": "TimeWarp", "parameters": {{"period": {}}}}})", period)),
                     JsonError)
            << period;
}

TEST_F(RulesTest, AGrantIsPaidOnceWhenItsTimeHasCome)
{
    // The content is replaced before the launch so that the launched game uses it. The timer
    // condition bears the grant's own name and holds until such a timer has been set and reached,
    // while the flag lets the test choose when the grant falls due.
    SetContent("data/config/grants.json", R"({"grants": [{"name": "grant_second_day", "prereqs": [
        {"type": "flag", "string": "due", "bool": true},
        {"type": "timer", "string": "grant_second_day", "int": 0, "bool": false}],
        "rewards": [{"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "25"}}]}]})");
    LaunchPastOpening();
    SetGold(0);
    EXPECT_FALSE(GrantHelper::TryGrantUser());
    UserManager::instance().SetFlag("due", true);
    EXPECT_TRUE(GrantHelper::TryGrantUser());
    // With "due" still raised, a relaunch shows that the payment is remembered in the save and not
    // just in memory.
    Relaunch();
    EXPECT_FALSE(GrantHelper::TryGrantUser());
    EXPECT_EQ(Gold(), 25);
}

TEST_F(RulesTest, StatsCompoundTheirMultipliersBeforeAdding)
{
    Launch();
    GameplayStat stat("charm", 1000);
    for (const char* id : {"tie", "smile"})
        stat.AddMultiplier(std::make_shared<GameplayStatModifier>(id, GameplayStat::EncodePercent(10)));
    // The two 10% multipliers compound: 1000 × 1.1 × 1.1 = 1210, where summing them first would
    // give 1200.
    EXPECT_EQ(stat.statValue(), 1210);
    stat.AddAdditive(std::make_shared<GameplayStatModifier>("tie", 5));
    // The 5 is added after multiplying; added before, it would have grown to about 6.
    EXPECT_EQ(stat.statValue(), 1215);
    // The additive shares the id "tie" but must survive, since only multipliers are removed: 1000
    // × 1.1 + 5 = 1105.
    stat.RemoveMultipliersWithId("tie");
    EXPECT_EQ(stat.statValue(), 1105);
}
}
}
