/*
 * Runs the game against a stored inbox, a news list, announcements and a rating prompt, and checks
 * what the player sees, what is paid and what is left in the store. Most inbox tests write raw
 * inbox text for a guest, launch, claim by key, and then compare the Premium balance, the stored
 * text, the logged events and the log. Several of them change the stored row behind the running
 * game, because the game holds a list read at launch while the store may have moved on.
 * Relaunching is how a test makes the game read the stored text again. Content edits come before
 * the launch that is to use them.
 */
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "economy/idle/IdleManager.h"
#include "economy/resources/ResourceManager.h"
#include "items/ItemManager.h"
#include "items/spells/SpellManager.h"
#include "liveops/announcements/ImportantAnnouncementManager.h"
#include "liveops/inbox/InboxManager.h"
#include "liveops/news/GameNewsManager.h"
#include "rules/rewards/RewardHelper.h"
#include "services/Database.h"
#include "session/ratings/RatingsManager.h"
#include "shop/boxes/GachaBoxManager.h"
#include "support/SessionTest.h"
#include "ui/UIUtil.h"

namespace landslide
{
namespace
{
using testing::HasSubstr;
using testing::Not;

// Builds the JSON value of one inbox entry without its key, so callers write the key and the
// commas themselves. The doubled braces are fmt's escapes for literal ones, so Gift(25) gives an
// object whose type is AdminResource and whose rewards are the serialized 25 Premium.
std::string Gift(int gold, std::string_view type = "AdminResource")
{
    return fmt::format(R"({{"type": "{}", "rewards": {}}})", type,
                       Serialize(Rewards{RewardConfig::OfResource("Premium", gold)}));
}

// Reads the same resource that Gift pays, so a balance before and after a claim can be compared
// directly.
BigInteger Gold()
{
    return ResourceManager::instance().GetResource("Premium");
}

// LaunchWith has to run before Send, Claim or a look at goldAtStart, since it is what fills in the
// player and the starting balance.
class InboxTest : public SessionTest
{
public:
    static InboxManager& inbox() { return InboxManager::instance(); }

    // Takes the inside of the items object, without its outer braces. Text that is not JSON can be
    // passed too, and then makes the whole stored inbox unreadable.
    void LaunchWith(const std::string& items)
    {
        player = PrepareGuest({{"inbox", R"({"items": {)" + items + "}}"}});
        LaunchAndSettle();
        // Read after the launch has settled, so that anything the launch itself changes in the
        // balance is not taken for a gift.
        goldAtStart = Gold();
    }

    // Waits until no save of the user is under way, so that the stored inbox can be read straight
    // after it. A test that stalls or fails the save calls ClaimInboxItem itself, because it needs
    // to act before that wait would end.
    void Claim(const std::string& key)
    {
        inbox().ClaimInboxItem(key);
        PlayUntil([] { return !session().savingUser(); });
    }

    // As the operator writes it, on a connection of its own; nothing deletes the record.
    void Send(const std::optional<std::string>& stored)
    {
        // Writes to the database file past the game's backend, so faults set on the backend do not
        // touch it. An empty string and nullopt differ here: the first leaves a row with empty
        // text, the second leaves no row at all.
        Database file(DataFolder() / LocalBackend::FILE_NAME, "");
        if (stored)
            file.Run("INSERT OR REPLACE INTO user_data VALUES (?, 'inbox', ?)", {player, *stored});
        else
            file.Run("DELETE FROM user_data WHERE player = ? AND key = 'inbox'", {player});
    }

    // Its pulls cost nothing, and a copy of it, "priced_box", costs more than any player has.
    void FreeTheFoundersBox(bool withPricedCopy = false)
    {
        // Called before the launch in the tests that need it, as it edits the content file and not
        // the running game.
        EditContent("data/config/gacha_boxes.json",
                    [withPricedCopy](Json& config)
                    {
                        JsonArray& boxes = config.at("gachaBoxes").as_array();
                        for (Json& box : boxes)
                            if (box.at("name") == "founders_box")
                            {
                                // The copy is taken before the costs are erased below, so it still
                                // has a cost to raise. With the order turned round, at("costs")
                                // would find nothing in the copy.
                                Json priced = box;
                                priced.as_object()["name"] = "priced_box";
                                priced.at("costs").as_array().at(0).at("parameters").as_object()["resourceAmount"] =
                                    "999999999999";
                                box.as_object().erase("costs");
                                // Adding to the array can move its elements, which would leave box
                                // and the loop's iterators dangling, so the lambda returns at once
                                // after the push.
                                if (withPricedCopy)
                                    return void(boxes.push_back(priced));
                                return;
                            }
                    });
    }

    // The id of the prepared guest, under which the inbox row is found in user_data.
    std::string player;
    // The balance that expected payments are added to, as in goldAtStart + 25.
    BigInteger goldAtStart;
};

// Covers a gift claimed twice and an entry that is null. Three claims are made, yet one event is
// logged and 25 is paid, while both keys leave the stored inbox.
TEST_F(InboxTest, AGiftIsPaidOnce)
{
    LaunchWith(R"("100": )" + Gift(25) + R"(, "200": null)");
    Claim("100");
    Claim("200");
    ExpectError("100 is not a valid inbox item!");
    Claim("100");
    EXPECT_EQ(StoredData().at("inbox"), R"({"items":{}})");
    EXPECT_EQ(backend().playerEvents.Read("player_claimed_inbox_item").size(), 1);

    // The balance is checked after a fresh start, so it shows what was stored and not just what
    // the running game held.
    Kill();
    Launch();
    EXPECT_EQ(Gold(), goldAtStart + 25);
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
}

// Gifts sent before the claim, and while its save is on its way.
TEST_F(InboxTest, TheWriteBackKeepsWhatArrivedMeanwhile)
{
    // The game lists "100" alone. "300" and "400" are known only to the store, so a write-back of
    // the game's own list would wipe them out; the save has to take "100" out of whatever is
    // stored by then.
    LaunchWith(R"("100": )" + Gift(25));
    Send(R"({"items": {"100": )" + Gift(25) + R"(, "300": )" + Gift(7) + "}}");
    // Holds the claim's save back, which opens the gap in which "400" arrives. The claim is made
    // without the Claim helper, since that would wait for a save that cannot end before the
    // Release.
    backend().faults.Stall("UpdateUserData");
    inbox().ClaimInboxItem("100");
    Play(0.5);
    // Still contains "100", as the sender knows nothing of the claim. The final list shows that
    // this newer text kept both unclaimed gifts and lost the claimed one.
    Send(R"({"items": {"100": )" + Gift(25) + R"(, "300": )" + Gift(7) + R"(, "400": )" + Gift(9) + "}}");
    backend().faults.Release("UpdateUserData");
    PlayUntil([] { return !session().savingUser(); });

    Relaunch();
    EXPECT_THAT(*inbox().GetInboxItems(), testing::ElementsAre(testing::Key("300"), testing::Key("400")));
}

// The operator takes a gift out while it is listed, and then restores the inbox from a copy.
TEST_F(InboxTest, AGiftClaimedWhileTakenOutIsNotPaidAgainWhenItComesBack)
{
    std::string gifts;
    for (const char* key : {"100", "101", "102", "103", "104"})
        gifts += fmt::format(R"({}"{}": {})", gifts.empty() ? "" : ", ", key, Gift(60));
    const std::string copy = R"({"items": {)" + gifts + "}}";
    LaunchWith(gifts);
    // A reference into the live save, so the checks further down see the claims that the game adds
    // and drops during the loop.
    std::vector<std::string>& claims = *users().Store(&UserModel::inboxClaims, GameMode::Default);
    // Fills the record of claims to its limit, so that each of the five claims below has to push
    // out an old one. The oldest go first: old0 to old4 are dropped and old5 ends up at the front.
    for (std::size_t i = 0; i < InboxManager::MAX_CLAIMS_KEPT; ++i)
        claims.push_back(fmt::format("old{}", i));
    // Five ways in which a gift can be missing from the store: other gifts remain, the items are
    // empty, the text is a JSON null, the text is empty, or the row is gone. The claim has to be
    // remembered in each case.
    const std::vector<std::pair<std::string, std::optional<std::string>>> takenOut = {
        {"100", R"({"items": {"101": )" + Gift(60) + "}}"},
        {"101", R"({"items":{}})"},
        {"102", "null"},
        {"103", ""},
        {"104", std::nullopt},
    };
    for (const auto& [key, stored] : takenOut)
    {
        // The gift is gone from the store but still listed in the game, so its claim pays. The
        // copy that comes back afterwards holds all five gifts again, and the claims kept in the
        // save are what tells the paid ones apart.
        Send(stored);
        Claim(key);
        Send(copy);
    }
    EXPECT_EQ(Gold(), goldAtStart + 5 * 60);
    EXPECT_EQ(claims.size(), InboxManager::MAX_CLAIMS_KEPT);
    EXPECT_EQ(claims.front(), "old5");

    Relaunch();
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
    // The relaunch alone hides the claimed gifts; the store is checked after a save, which is when
    // they have been taken out of it.
    Save();
    EXPECT_EQ(StoredData().at("inbox"), R"({"items":{}})");
    EXPECT_EQ(Gold(), goldAtStart + 5 * 60);
}

// Keys are read as Unix seconds. 2147483648 is 2 to the power of 31, one more than a signed 32-bit
// number holds, and stands for 2038-01-19 03:14:08 UTC. A key that is no number, such as "soon",
// is shown as question marks.
TEST_F(InboxTest, ASendTimeIsShownAsItsDatePast2038)
{
    LaunchWith(R"("2147483648": )" + Gift(1) + R"(, "4102444800": )" + Gift(2) + R"(, "soon": )" + Gift(3));
    Tap("moreNav/button");
    PlayUntil([this] { return IsShown("inboxButton"); });
    Tap("inboxButton");
    Play(1);
    for (const char* shown : {"2038-01-19 03:14", "2100-01-01 00:00", "???"})
        EXPECT_THAT(TextsIn(Find("InboxDialog")), HasSubstr(shown));
}

// A claim that the reload took back is neither paid nor logged: only the one that is kept is.
TEST_F(InboxTest, AClaimThatCouldNotBeSavedComesBackUnpaidAndUnlogged)
{
    LaunchWith(R"("100": )" + Gift(25));
    AllowError("");
    // Both failures have to end the same way for the player, though the dialogs may differ on the
    // way there.
    for (const BackendErrorCode failure : {ExpiredAuthToken, StorageFull})
    {
        backend().faults.Fail("UpdateUserData", failure);
        inbox().ClaimInboxItem("100");
        // Waits for whichever comes first: either dialog, or the game leaving its ready state to
        // reload without one.
        PlayUntil([this] { return IsShown("AlertDialog") || IsShown("ConfirmDialog") || !GameManager::IsReady(); });
        // The half second runs in the if's initializer, before the dialog is looked for, so the
        // choice is made on what is on screen after it.
        if (Play(0.5); IsShown("AlertDialog"))
            Tap("AlertDialog/okButton");
        else if (IsShown("ConfirmDialog"))
            Tap("ConfirmDialog/acceptButton");
        WaitUntilReady();
        // Saves the reloaded state before the checks, so a claim wrongly carried over the reload
        // would show up in the stored inbox.
        Save();
        EXPECT_EQ(Gold(), goldAtStart) << EnumName(failure);
        EXPECT_THAT(StoredData().at("inbox"), HasSubstr("100"));
    }
    // Two claims have failed by now and neither may have left an event. The successful claim below
    // then brings the count to exactly one.
    EXPECT_TRUE(backend().playerEvents.Read("player_claimed_inbox_item").empty());

    Claim("100");
    EXPECT_EQ(Gold(), goldAtStart + 25);
    EXPECT_THAT(StoredData().at("inbox"), Not(HasSubstr("100")));
    EXPECT_EQ(backend().playerEvents.Read("player_claimed_inbox_item").size(), 1);
}

// The claim and what it paid are written together or not at all, and the player is told.
TEST_F(InboxTest, AClaimWhoseCampaignTheNextLaunchWouldRefuseIsNotTakenOut)
{
    LaunchWith(R"("100": )" + Gift(25));
    ExpectError("timers.calendarMovedBack is -1");
    // Puts a value into the campaign that makes the save with the claim in it be refused. The
    // claim after the reload succeeds, which shows that the bad timer was dropped along with the
    // unpaid claim.
    users().SetTimer(TimerKey::CALENDAR_MOVED_BACK, -1);
    inbox().ClaimInboxItem("100");
    PlayUntil([this] { return IsShown("AlertDialog"); });
    Tap("AlertDialog/okButton");
    WaitUntilReady();
    EXPECT_EQ(Gold(), goldAtStart);
    EXPECT_THAT(StoredData().at("inbox"), HasSubstr("100"));

    Claim("100");
    EXPECT_EQ(Gold(), goldAtStart + 25);
    EXPECT_THAT(StoredData().at("inbox"), Not(HasSubstr("100")));
}

// The launch text becomes an items object with bare words inside, which does not parse. A save
// must not replace it with an empty inbox, as whatever the sender meant to give would be lost.
TEST_F(InboxTest, AnUnreadableInboxIsLeftAlone)
{
    ExpectError("");
    LaunchWith("no json");
    Save();
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
    EXPECT_THAT(StoredData().at("inbox"), HasSubstr("no json"));
}

// The claims wait in the save until the rewritten inbox reads again, and then leave it unpaid a second time.
TEST_F(InboxTest, AnInboxRewrittenBadlyInPlayIsLeftAloneAndItsClaimsAreNotPaidAgain)
{
    ExpectError("");
    const std::string all = R"("100": )" + Gift(25) + R"(, "200": )" + Gift(7) + R"(, "300": )" + Gift(3);
    LaunchWith(all);
    // The first rewrite lacks the colon after "400", so it is not JSON. The second is valid JSON,
    // but its items are an array where an object of keys is needed.
    for (const auto& [claim, rewritten] :
         {std::pair{"100", R"({"items": {)" + all + R"(, "400" {"type": "AdminResource"}}})"},
          {"200", R"({"items": [)" + Gift(9) + "]}"}})
    {
        backend().store().UpdateUserData(player, {{"inbox", rewritten}});
        Claim(claim);
        // Compared as a whole, so even a reformatting of the unreadable text would fail. The claim
        // is paid all the same, since the game still lists the gift from the launch.
        EXPECT_EQ(StoredData().at("inbox"), rewritten);
    }
    EXPECT_EQ(Gold(), goldAtStart + 25 + 7);

    // The mended text holds the two paid gifts again beside the unpaid "300" and the new "400".
    // Only the claims waiting in the save keep "100" and "200" from being listed after the
    // relaunch.
    backend().store().UpdateUserData(player, {{"inbox", R"({"items": {)" + all + R"(, "400": )" + Gift(9) + "}}"}});
    Relaunch();
    EXPECT_THAT(*inbox().GetInboxItems(), testing::ElementsAre(testing::Key("300"), testing::Key("400")));
    Save();
    // The quotes are part of the search, so that digits within some other value cannot be taken
    // for the key.
    EXPECT_THAT(StoredData().at("inbox"), Not(HasSubstr(R"("100")")));
    EXPECT_THAT(StoredData().at("inbox"), Not(HasSubstr(R"("200")")));
    // Shows that claiming works as usual once the waiting claims have been settled.
    Claim("300");
    Relaunch();
    EXPECT_THAT(*inbox().GetInboxItems(), testing::ElementsAre(testing::Key("400")));
    EXPECT_EQ(Gold(), goldAtStart + 25 + 7 + 3);
}

// The list is laid out anew at every claim, so a long inbox is listed a part at a time, oldest first.
TEST_F(InboxTest, ALongInboxIsListedAPartAtATime)
{
    std::string gifts;
    // The bound is inclusive, so there is one gift more than the list takes. The keys rise from
    // 1000, which makes the last one the newest and the one left out.
    for (std::size_t i = 0; i <= InboxManager::MAX_LISTED; ++i)
        gifts += fmt::format(R"({}"{}": {})", i == 0 ? "" : ", ", 1000 + i, Gift(1));
    LaunchWith(gifts);
    const std::string last = std::to_string(1000 + InboxManager::MAX_LISTED);
    EXPECT_EQ(inbox().GetInboxItems()->size(), InboxManager::MAX_LISTED);
    EXPECT_FALSE(inbox().GetInboxItems()->contains(last));
    // Frees one place. After the relaunch the list is full again, now with the gift that did not
    // fit before.
    Claim("1000");

    Relaunch();
    EXPECT_EQ(inbox().GetInboxItems()->size(), InboxManager::MAX_LISTED);
    EXPECT_TRUE(inbox().GetInboxItems()->contains(last));
}

// Reading it would hold the game up, so it is refused whole, also the claim that it still holds.
TEST_F(InboxTest, AnInboxTooLargeToReadQuicklyIsLeftAsItIs)
{
    // The claim is made first, so that the save knows "100" as paid when the oversized text brings
    // it back. That text is still left whole, with "100" in it, and nothing is paid twice.
    LaunchWith(R"("100": )" + Gift(25));
    Claim("100");
    std::string gifts = R"("100": )" + Gift(25);
    // The length of the text so far serves as the key. It grows with each gift added, so no two of
    // these keys are the same.
    while (gifts.size() <= InboxModel::MAX_TEXT_SIZE)
        gifts += fmt::format(R"(, "{}": {})", gifts.size(), Gift(1));
    const std::string huge = R"({"items": {)" + gifts + "}}";
    Send(huge);

    Relaunch();
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
    EXPECT_EQ(CountLogged("is too large"), 1);
    Save();
    // Compared with == inside EXPECT_TRUE, because EXPECT_EQ would print both huge texts when it
    // fails.
    EXPECT_TRUE(StoredData().at("inbox") == huge);
    EXPECT_EQ(Gold(), goldAtStart + 25);
}

// Gifts whose amounts no campaign can hold are refused at the start, as gifts that cannot be read are; that the refusal
// costs about what reading them does is measured by the bench, beside the same gifts.
TEST_F(InboxTest, GiftsOfHugeAmountsAreRefusedAtTheStartAsGiftsThatCannotBeRead)
{
    constexpr int GIFTS = 400;
    // The rewards are 65 arrays nested in one another, so the entry is refused for its shape. The
    // other kind below is well formed and is refused for its amount alone.
    const std::string unreadable =
        R"({"type": "AdminResource", "rewards": )" + std::string(65, '[') + std::string(65, ']') + "}";
    const std::string huge = R"({"type": "AdminResource", "rewards": [{"type": "Resource", "parameters": {)"
                             R"("resourceType": "Premium", "resourceAmount": "9e99999"}}]})";
    // Starts with an empty inbox, so that each batch is first met by the Relaunch in the loop,
    // which is the moment the test is about.
    LaunchWith("");
    for (const std::string& gift : {unreadable, huge})
    {
        std::string items;
        for (int i = 0; i < GIFTS; ++i)
            items += fmt::format(R"({}"{}": {})", i == 0 ? "" : ", ", 1000 + i, gift);
        Send(R"({"items": {)" + items + "}}");
        Relaunch();
        EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
        EXPECT_EQ(Gold(), goldAtStart);
    }
}

// The bad gifts and the two good ones share one inbox, so a single bad entry that made the whole
// text unreadable would fail the test. The bad ones must be missing from the list, be logged once
// each and still be in the store.
TEST_F(InboxTest, ABadGiftIsSkippedAndKeptWhileTheGoodOnesArePaid)
{
    // Wraps the inside of one reward object into a complete gift. Of the three braces on each
    // side, two are an escaped literal one and the third belongs to the placeholder.
    const auto gift = [](std::string_view reward)
    { return fmt::format(R"({{"type": "AdminResource", "rewards": [{{{}}}]}})", reward); };
    // Each entry breaks one rule: wrong type, unknown name, amounts that are not whole or far too
    // big, an empty draw, no rewards, or nesting 5000 deep. The count 4294967297 is 2 to the power
    // of 32 plus 1, and would turn into a believable 1 if it were cut to 32 bits. "15e-1" is 1.5,
    // so it is no whole number. In the draws, a second option is promised but missing, or no
    // chance is above zero.
    const std::vector<std::string> bad = {
        R"({"type": "AdminResource", "rewards": 5})",
        gift(R"("type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "abc"})"),
        gift(R"("type": "Resource", "parameters": {"resourceType": "Nothing", "resourceAmount": "5"})"),
        gift(R"("type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "1.5e0"})"),
        gift(R"("type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "1e999"})"),
        gift(R"("parameters": {"resourceType": "Premium", "resourceAmount": "5"})"),
        gift(R"("type": "Item", "parameters": {"name": "Nothing"})"),
        gift(R"("type": "Spell", "parameters": {"name": "Nothing"})"),
        gift(R"("type": "Item", "parameters": {"name": "energy_drink", "count": 0})"),
        gift(R"("type": "Item", "parameters": {"name": "energy_drink", "count": "-3"})"),
        gift(R"("type": "Item", "parameters": {"name": "energy_drink", "count": "0.0"})"),
        gift(R"("type": "Item", "parameters": {"name": "energy_drink", "count": 0.5})"),
        gift(R"("type": "Item", "parameters": {"name": "energy_drink", "count": "1e999"})"),
        gift(R"("type": "Item", "parameters": {"name": "energy_drink", "count": 4294967297})"),
        gift(R"("type": "Spell", "parameters": {"name": "default_1", "count": "2.5"})"),
        gift(R"("type": "Spell", "parameters": {"name": "default_1", "count": 0})"),
        gift(R"("type": "ResourceGambling", "parameters": {"resourceType": "Premium"})"),
        gift(R"("type": "ResourceGambling", "parameters": {"resourceType": "Premium", "amountOptions": 2,
            "probability_1": "0.5", "resourceAmount_1": "5"})"),
        gift(R"("type": "ResourceGambling", "parameters": {"resourceType": "Premium", "amountOptions": 1,
            "probability_1": "1", "resourceAmount_1": "15e-1"})"),
        gift(R"("type": "ResourceGambling", "parameters": {"resourceType": "Premium", "amountOptions": 1,
            "probability_1": "0", "resourceAmount_1": "5"})"),
        gift(R"("type": "ResourceGambling", "parameters": {"resourceType": "Premium", "amountOptions": 2,
            "probability_1": "-1", "resourceAmount_1": "5", "probability_2": "0", "resourceAmount_2": "5"})"),
        gift(R"("type": "BankAccountDeposit", "parameters": {"name": "Nothing", "amount": "5"})"),
        R"({"type": "AdminResource", "rewards": []})",
        R"({"type": "AdminResource"})",
        gift(R"("type": "TimeWarp", "parameters": {"period": 0})"),
        R"({"type": "AdminResource", "rewards": )" + std::string(5000, '[') + std::string(5000, ']') + "}",
    };
    std::string items;
    // Every entry ends in a comma, so the text is only complete once the good gifts are added
    // behind it. The keys count up from 100 and stay below the good ones, "300" and "301".
    for (std::size_t i = 0; i < bad.size(); ++i)
        items += fmt::format(R"("{}": {}, )", 100 + i, bad[i]);
    // A draw with a single option of probability 1 can only pay 5, so the total below is exact in
    // spite of the draw.
    const std::string draw = gift(R"("type": "ResourceGambling", "parameters": {"resourceType": "Premium",
        "amountOptions": 1, "probability_1": "1", "resourceAmount_1": "5"})");
    LaunchWith(items + R"("300": )" + Gift(25) + R"(, "301": )" + draw);
    // The list comes as a pointer and is dereferenced next, so the test stops here if there is
    // none.
    ASSERT_NE(inbox().GetInboxItems(), nullptr);
    EXPECT_THAT(*inbox().GetInboxItems(), testing::ElementsAre(testing::Key("300"), testing::Key("301")));
    EXPECT_EQ(CountLogged("stays unclaimed"), bad.size());
    for (const char* key : {"300", "301"})
        Claim(key);
    EXPECT_EQ(Gold(), goldAtStart + 25 + 5);
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());

    // Each is written back as it came, to wait for its sender to mend it.
    Relaunch();
    const std::string stored = StoredData().at("inbox");
    // The key and its colon are joined without a space, while the gift keeps the spaces it was
    // sent with. A gift that was parsed and written out anew would not match. The message is cut
    // to 80 characters because one of the gifts is thousands of brackets long.
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_THAT(stored, HasSubstr(fmt::format(R"("{}":{})", 100 + i, bad[i]))) << bad[i].substr(0, 80);
    for (const char* key : {R"("300")", R"("301")"})
        EXPECT_THAT(stored, Not(HasSubstr(key)));
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
}

// Each number of a gift is read strictly, as the reward's record is read and again when the gift is listed and when it
// is claimed: digits alone, within what the gift can pay whole. One that cannot be paid whole is not listed, stays in the stored inbox and says
// what is wrong with it, in words that blame the right thing.
TEST_F(InboxTest, AGiftIsListedOnlyWhenItsNumbersArePaidWhole)
{
    // The count is pasted in as raw JSON, so a test can choose between the string "5" and the
    // number 5. An empty count leaves the parameter out altogether.
    const auto box = [](std::string_view name, std::string_view count)
    {
        return fmt::format(R"({{"type": "AdminItem", "rewards": [{{"type": "PoliticianGachaBoxPull",
            "parameters": {{"name": "{}"{}}}}}]}})",
                           name, count.empty() ? "" : fmt::format(R"(, "count": {})", count));
    };
    // Puts the amount in quotes itself, so amounts are sent as strings, unlike the counts in the
    // other helpers.
    const auto gold = [](std::string_view amount)
    {
        return fmt::format(R"({{"type": "AdminResource", "rewards": [{{"type": "Resource",
            "parameters": {{"resourceType": "Premium", "resourceAmount": "{}"}}}}]}})",
                           amount);
    };
    const auto surprise = [](std::string_view name, std::string_view pulls)
    {
        return fmt::format(R"({{"type": "AdminItem", "rewards": [{{"type": "SurpriseBoxPull",
            "parameters": {{"boxName": "{}", "pullAmount": {}}}}}]}})",
                           name, pulls);
    };
    // Takes the members of the parameters object as raw text, so one call can set several rarities
    // and the resource that stands in for missing cards.
    const auto cards = [](std::string_view name, std::string_view counts)
    {
        return fmt::format(R"({{"type": "AdminItem", "rewards": [{{"type": "ItemFromGachaBoxByRarity",
            "parameters": {{"string": "{}", {}}}}}]}})",
                           name, counts);
    };
    const std::string unlimited = "politician_box_common";
    // Pairs each gift with the exact reason expected in the log. The values sit close to the
    // limits: 1001 where 1000 is the most, 75 pulls where 74 are left, and 600 and 600 cards, each
    // allowed alone but 1200 together. The reason quotes the value as it was sent, so "0" and 0
    // read differently.
    const std::vector<std::pair<std::string, std::string>> refused{
        {box(unlimited, R"("0")"), R"(the count "0" is too small: 1 at least)"},
        {box(unlimited, R"("abc")"),
         R"(rewards: The count of a reward is "abc"; it is a whole number from 0 to 2147483647)"},
        {box(unlimited, R"("--5")"),
         R"(rewards: The count of a reward is "--5"; it is a whole number from 0 to 2147483647)"},
        {box(unlimited, R"("-5")"), R"(rewards: The count of a reward is "-5"; it is 0 or more)"},
        {box(unlimited, R"("7e1")"),
         R"(rewards: The count of a reward is "7e1"; it is a whole number from 0 to 2147483647)"},
        {box(unlimited, "2.5"), "rewards: The count of a reward is 2.5; it is a whole number from 0 to 2147483647"},
        {box(unlimited, R"("2147483647")"), R"(the count "2147483647" is too large: 1000 at most)"},
        {box(unlimited, R"("1001")"), R"(the count "1001" is too large: 1000 at most)"},
        {box("no_such_box", ""), "there is no box no_such_box"},
        {box("founders_box", R"("75")"), R"(the count "75" is too large: 74 at most)"},
        {box("priced_box", "1"), "the pulls of the box priced_box cost more than the player has"},
        {surprise("free_daily_box", R"("abc")"),
         R"(rewards: The pullAmount of a reward is "abc"; it is a whole number from 0 to 2147483647)"},
        {surprise("free_daily_box", "0"), "the pullAmount 0 is too small: 1 at least"},
        {surprise("no_such_box", "1"), "there is no box no_such_box"},
        {gold("2+5e0"), R"(the resourceAmount "2+5e0" is not a number)"},
        {gold("-"), R"(the resourceAmount "-" is not a number)"},
        {gold(""),
         R"(rewards: The resourceAmount of a reward is ""; it is a whole number from 0, of at most 300 digits)"},
        {gold("255e-1"), R"(the resourceAmount "255e-1" is not a whole number)"},
        {gold("25.0"),
         R"(rewards: The resourceAmount of a reward is "25.0"; it is a whole number from 0, of at most 300 digits)"},
        {gold("1.20e1"), R"(the resourceAmount "1.20e1" is not written in digits alone)"},
        {gold("0"), R"(the resourceAmount "0" is too small: 1 at least)"},
        {gold("1e400"),
         R"(rewards: The resourceAmount of a reward is "1e400"; it is a whole number from 0, of at most 300 digits)"},
        {cards(unlimited, R"("Common": "abc")"),
         R"(rewards: The Common of a reward is "abc"; it is a whole number from 0 to 2147483647)"},
        {cards(unlimited, R"("Common": "7e1")"),
         R"(rewards: The Common of a reward is "7e1"; it is a whole number from 0 to 2147483647)"},
        {cards(unlimited, R"("Legendary": "2147483647")"), R"(the Legendary "2147483647" is too large: 1000 at most)"},
        {cards(unlimited, R"("Common": "0", "Rare": 0)"), "the reward asks for 0 cards, and pays from 1 to 1000"},
        {cards(unlimited, R"("Common": 600, "Rare": "600")"),
         "the reward asks for 1200 cards, and pays from 1 to 1000"},
        {cards("no_such_box", R"("Common": 1)"), "there is no box no_such_box"},
        {cards(unlimited, R"("Epic": 1, "resourceType": "Nothing", "int": 3)"),
         "there is no resource Nothing to pay for the cards that are missing"},
        {cards(unlimited, R"("Epic": 1, "resourceType": "Epic", "int": "3.0")"),
         R"(rewards: The int of a reward is "3.0"; it is a whole number from 0 to 2147483647)"},
    };
    // Needed before the launch. The pulls of founders_box are then limited only by how many are
    // left, while priced_box fails on its cost.
    FreeTheFoundersBox(true);
    std::string items;
    for (std::size_t i = 0; i < refused.size(); ++i)
        items += fmt::format(R"("{}": {}, )", 100 + i, refused[i].first);
    // The accepted gifts stand at the edge of the same rules: no count at all, exactly 1000 pulls,
    // and "0025", whose leading zeros do not change the 25 that is paid.
    LaunchWith(items + R"("300": )" + box(unlimited, "") + R"(, "301": )" + box(unlimited, R"("1000")") +
               R"(, "302": )" + box("founders_box", "1") + R"(, "303": )" + gold("0025") + R"(, "304": )" +
               surprise("free_daily_box", "3") + R"(, "305": )" +
               cards(unlimited, R"("Legendary": "1", "Common": 2, "resourceType": "Epic", "int": "3")"));
    EXPECT_THAT(*inbox().GetInboxItems(),
                testing::ElementsAre(testing::Key("300"), testing::Key("301"), testing::Key("302"), testing::Key("303"),
                                     testing::Key("304"), testing::Key("305")));
    // The key is part of the expected line, so a right reason logged for the wrong gift fails as
    // well.
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_EQ(CountLogged(fmt::format("The inbox item {} stays unclaimed: {}", 100 + i, refused[i].second)), 1)
            << refused[i].first;
    Claim("303");
    EXPECT_EQ(Gold(), goldAtStart + 25);
    Relaunch();
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_THAT(StoredData().at("inbox"), HasSubstr(fmt::format(R"("{}":)", 100 + i)));
}

// A gift of cards is described by its box, and has the envelope for its picture.
TEST_F(InboxTest, AGiftOfCardsIsListedInWords)
{
    // The dialog has to put the reward into words; the check of the log makes sure that it did not
    // get there through an unknown reward type.
    LaunchWith(R"("100": {"type": "AdminItem", "rewards": [{"type": "PoliticianGachaBoxPull",
        "parameters": {"name": "politician_box_common", "count": 3}}]})");
    Tap("moreNav/button");
    Tap("inboxButton");
    Play(1);
    EXPECT_THAT(TextsIn(Find("InboxDialog")), HasSubstr("3 cards"));
    EXPECT_EQ(CountLogged("Unhandled reward type"), 0);
}

// What is left of a box may change between the listing and the claim: a gift that can no longer be paid whole is
// listed no more, pays nothing and stays in the stored inbox.
TEST_F(InboxTest, AGiftOfMorePullsThanABoxHasLeftAtTheClaimStays)
{
    // Asks for 74 pulls, all that the box has at the launch, so the gift is listed at first.
    const std::string founders = R"({"type": "AdminItem", "rewards": [{"type": "PoliticianGachaBoxPull",
        "parameters": {"name": "founders_box", "count": 74}}]})";
    FreeTheFoundersBox();
    LaunchWith(R"("100": )" + founders);
    ASSERT_TRUE(inbox().HasUnclaimedInboxItems());
    GachaBoxManager& boxes = GachaBoxManager::instance();
    // Uses up one pull outside the inbox, which leaves 73 for a gift of 74.
    boxes.PullGachaBox(boxes.GetGachaBoxConfig("founders_box"), 1, true);
    Play(1);
    const int left = boxes.GetPullsLeft("founders_box");
    ASSERT_EQ(left, 73);
    // The gift is checked again here and not paid in part: the 73 pulls stay as they were, no
    // event is logged, and the listed entry goes away while the stored one remains.
    Claim("100");
    EXPECT_EQ(boxes.GetPullsLeft("founders_box"), left);
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
    EXPECT_EQ(CountLogged(R"(The inbox item 100 stays unclaimed: the count 74 is too large: 73 at most)"), 1);
    EXPECT_EQ(backend().playerEvents.Read("player_claimed_inbox_item").size(), 0);
    Relaunch();
    EXPECT_THAT(StoredData().at("inbox"), HasSubstr(R"("100":)"));
}

namespace
{
// One case of a gift meeting a store that is partly or wholly full. What is held and running is
// set up after the launch, and the gift is claimed after that.
struct Crowding
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    // The reward objects joined by commas, without the array's brackets, which the test adds.
    std::string rewards;
    int fuelHeld;
    int stacksRunning;
    // The ending of the alert's title key, or null when the gift fits and has to be paid.
    const char* alert;
};

// Adds the parameter to InboxTest and nothing else, so the plain inbox tests are not repeated for
// each case.
class CrowdedInboxTest : public InboxTest, public testing::WithParamInterface<Crowding>
{
};

constexpr const char* FUEL = "energy_drink";
constexpr const char* BOOST = "SpellDefaultFloorsSpeed";

std::string Fuel(int count)
{
    return fmt::format(R"({{"type": "Item", "parameters": {{"name": "{}", "count": {}}}}})", FUEL, count);
}

std::string Boost(int stacks)
{
    return fmt::format(R"({{"type": "Spell", "parameters": {{"name": "{}", "count": {}}}}})", BOOST, stacks);
}

// Energy Drinks are held 4 at most, and the boost runs 18 stacks at most.
const Crowding CROWDINGS[]{
    {"OverTheLimit", Fuel(5), 0, 0, "InboxNoRoom"},
    {"AtTheLimit", Fuel(4), 0, 0, nullptr},
    {"FillingWhatIsLeft", Fuel(2), 2, 0, nullptr},
    {"PastWhatIsLeft", Fuel(3), 2, 0, "InboxNoRoom"},
    {"TwoOfOneItemTogetherPastIt", Fuel(3) + ", " + Fuel(2), 0, 0, "InboxNoRoom"},
    {"GoldBesideTooMuch", Fuel(5) + ", " + Serialize(RewardConfig::OfResource("Premium", 25)), 0, 0, "InboxNoRoom"},
    {"StacksThatAreFree", Boost(1), 0, 17, nullptr},
    {"StacksPastTheFree", Boost(2), 0, 17, "InboxNoRoomForBoost"},
    {"NoRoomAtAll", Fuel(1), 4, 0, "InboxNoRoom"},
    {"NoStackFree", Boost(1), 0, 18, "InboxNoRoomForBoost"},
};
// The names come from the cases themselves, so a failure is reported as, say, PastWhatIsLeft and
// not by its index.
INSTANTIATE_TEST_SUITE_P(, CrowdedInboxTest, testing::ValuesIn(CROWDINGS),
                         [](const auto& info) { return info.param.name; });

int FuelHeld()
{
    return ItemManager::instance().GetItemCount(FUEL);
}

// Goes down as stacks run: with 17 of the 18 running it is 1, so a gift of two stacks does not
// fit.
int FreeStacks()
{
    return SpellManager::instance().GetAvailableStacks(BOOST);
}
}

// A gift is paid whole or stays, listed, with a word of why: what does not fit would be refused unpaid.
TEST_P(CrowdedInboxTest, AGiftThatDoesNotFitWholeStaysAndSaysWhy)
{
    const Crowding& crowding = GetParam();
    LaunchWith(R"("100": {"type": "AdminItem", "rewards": [)" + crowding.rewards + "]}");
    // The room is taken up after the launch, so the gift was listed before it ran short and the
    // claim has to look at the store anew.
    ItemManager::instance().AddItem(FUEL, crowding.fuelHeld);
    if (crowding.stacksRunning > 0)
        ASSERT_TRUE(SpellManager::instance().CastSpell(BOOST, crowding.stacksRunning));
    // Measured after the setup and before the claim, so a change in either number can only come
    // from the gift or from play in between.
    const int fuel = FuelHeld();
    const int stacks = FreeStacks();
    Claim("100");
    Play(0.5);
    EXPECT_EQ(CountLogged("Unhandled reward type"), 0);
    // A gift that fits pays either drinks or stacks, so one of the two numbers has to move in the
    // direction of a payment.
    if (!crowding.alert)
    {
        EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
        EXPECT_TRUE(FuelHeld() > fuel || FreeStacks() < stacks);
        return;
    }
    ASSERT_TRUE(IsShown("AlertDialog"));
    const std::string alert = TextsIn(Find("AlertDialog"));
    EXPECT_THAT(alert, HasSubstr(Localize(fmt::format("AlertTitle_{}", crowding.alert))));
    // Matters where nothing at all is free, as in NoRoomAtAll and NoStackFree: the alert must not
    // offer room for zero more.
    EXPECT_THAT(alert, Not(HasSubstr(" 0 more")));
    // The inbox's row names the gift as the alert does.
    const InboxItemModel& gift = *inbox().GetInboxItems()->at("100");
    // Compared through string_view because == on two const char pointers would compare addresses
    // and not the text.
    const std::string name = std::string_view(crowding.alert) == "InboxNoRoom"
                                 ? LocalizationManager::instance().GetItemName(FUEL)
                                 : LocalizationManager::instance().GetSpellName(BOOST);
    EXPECT_THAT(alert, HasSubstr("× " + name));
    EXPECT_THAT(RewardHelper::LocalizeRewards(gift.rewards), HasSubstr("× " + name));
    Tap("AlertDialog/okButton");
    // Nothing may be paid in part. In GoldBesideTooMuch the 25 Premium would fit on their own, yet
    // the balance has to stay as it was.
    EXPECT_EQ(FuelHeld(), fuel);
    EXPECT_EQ(FreeStacks(), stacks);
    EXPECT_EQ(Gold(), goldAtStart);
    EXPECT_TRUE(inbox().HasUnclaimedInboxItems());
    Relaunch();
    EXPECT_TRUE(inbox().HasUnclaimedInboxItems());
}

// The claim asks the item store itself what fits: items that their limit does not let be held are refused by the
// store, so their gift stays.
TEST_F(InboxTest, AGiftOfAnItemThatCannotBeHeldStays)
{
    // Lowers the limit to one drink, so a gift of two cannot be held even by a player who has
    // none.
    EditContent("data/config/items.json",
                [](Json& config)
                {
                    for (Json& item : config.at("items").as_array())
                        if (item.at("name") == FUEL)
                            item.as_object()["limit"] = 1;
                });
    LaunchWith(R"("100": {"type": "AdminItem", "rewards": [)" + Fuel(2) + "]}");
    Claim("100");
    Play(0.5);
    EXPECT_TRUE(IsShown("AlertDialog"));
    EXPECT_TRUE(inbox().HasUnclaimedInboxItems());
    // Not even the one drink that would fit is handed over.
    EXPECT_EQ(FuelHeld(), 0);
}

using AnnouncementTest = SessionTest;

// A lower number is more urgent. "locked" has the lowest, 1, but asks for candidate level 99, so
// "soon" with 3 wins over "late" with 5 although it stands last in the list. An empty list gives a
// null pointer.
TEST_F(AnnouncementTest, TheMostUrgentEligibleOneIsChosen)
{
    LaunchPastOpening();
    const auto announcements = Deserialize<std::vector<ImportantAnnouncementConfig>>(R"([
        {"name": "late", "priority": 5},
        {"name": "locked", "priority": 1, "prereqs": [{"type": "candidateLevel", "int": 99}]},
        {"name": "soon", "priority": 3}])");
    EXPECT_EQ(ImportantAnnouncementManager::TryGetAnnouncementWithPriority(announcements)->name, "soon");
    EXPECT_EQ(ImportantAnnouncementManager::TryGetAnnouncementWithPriority({}), nullptr);
}

class MessageScreens : public SessionTest, public testing::WithParamInterface<ScreenLayout>
{
public:
    // Set in the constructor, so the layout is in place before the test's body launches the game.
    MessageScreens() { layout = GetParam(); }

    bool HasDot(std::string_view button) { return UIUtil::HasVisibleNotificationDot(Find(button)); }
    // Reads the link that the device service was last asked to open, which lets a test check where
    // a button leads.
    const std::string& OpenedUrl() { return game().services().device.lastOpenedUrl; }
};
INSTANTIATE_IN_BOTH_LAYOUTS(MessageScreens);

// Claims two gifts through the dialog itself, with one key that is a time and one that is not. The
// same button path is tapped twice, because the list is laid out anew and the remaining gift takes
// its place. The order of the two does not matter, as the sum is 25 + 1500.
TEST_P(MessageScreens, Inbox)
{
    PrepareGuest({{"inbox", R"({"items": {"1772400000": )" + Gift(25) + R"(, "soon": )" +
                                Gift(1500, "AdminResourceUserEvent") + "}}"}});
    LaunchAndSettle();
    const BigInteger before = Gold();
    Tap("moreNav/button");
    PlayUntil([this] { return HasDot("inboxButton"); });
    Tap("inboxButton");
    Play(1);
    EXPECT_THAT(TextsIn(Find("InboxDialog")), HasSubstr("???"));
    Screenshot("inbox");

    Tap("InboxGridItem/claimButton");
    Play(0.5);
    // One gift is left at this point, so the notice of an empty inbox must not show yet.
    EXPECT_FALSE(IsShown("inboxEmpty"));
    Tap("InboxGridItem/claimButton");
    Play(0.5);
    EXPECT_EQ(Gold(), before + 1525);
    EXPECT_TRUE(IsShown("inboxEmpty"));
    Screenshot("inbox-empty");
}

// The last article in the list is the newest. A new player starts with nothing unseen; setting the
// tag back to the first article makes the later ones unseen and brings up the dot, and opening the
// dialog clears that.
TEST_P(MessageScreens, News)
{
    EditContent("data/config/game_news.json",
                [](Json& news) { news.as_object()["forumLink"] = "https://example.org/f"; });
    LaunchAndSettle();
    const GameNewsManager& news = GameNewsManager::instance();
    EXPECT_FALSE(news.HasUnseenNews()) << "a new player has missed nothing";

    users().SetTag("last_seen_news", news.config->articles.front());
    Tap("moreNav/button");
    PlayUntil([this] { return HasDot("newsButton"); });
    Tap("newsButton");
    Play(1);
    // The path finds the first row, so the title of the last article there shows that the newest
    // stands on top.
    EXPECT_EQ(TextOf("GameNewsGridItem/articleTitle"), Localize("GameNewsTitle_" + news.config->articles.back()));
    EXPECT_FALSE(news.HasUnseenNews());
    Screenshot("news");
    Tap("forumsButton");
    EXPECT_EQ(OpenedUrl(), "https://example.org/f");
}

// News of thousands of articles froze the game for half a minute as it built a row for each; one without its texts
// showed its key.
TEST_P(MessageScreens, NewsShowsOnlyItsNewestArticlesThatHaveTexts)
{
    const std::vector<std::string> shipped = {"doors_open", "supply_closet", "rising_stars", "retirement_boom",
                                              "away_days"};
    EditContent("data/config/game_news.json",
                [&](Json& news)
                {
                    JsonArray articles;
                    // Repeats the five shipped names up to 99 entries, so that all of them have
                    // texts. The one without texts is added last and is thereby the newest.
                    for (int article = 0; article < 99; ++article)
                        articles.emplace_back(shipped[article % shipped.size()]);
                    articles.emplace_back("no_texts");
                    news.as_object()["articles"] = articles;
                });
    LaunchAndSettle();
    Tap("moreNav/button");
    Play(1);
    Tap("newsButton");
    Play(1);
    const std::string texts = TextsIn(Find("GameNewsDialog"));
    int rows = 0;
    // Counts every appearance of each title in the dialog's text, searching on from one character
    // behind the last find. A title may appear several times, because the names repeat.
    for (const std::string& article : shipped)
        for (std::size_t at = texts.find(Localize("GameNewsTitle_" + article)); at != std::string::npos;
             at = texts.find(Localize("GameNewsTitle_" + article), at + 1))
            ++rows;
    // The article without texts would be among the newest 20. If it used up a place, only 19
    // titles would be found.
    EXPECT_EQ(rows, 20);
    EXPECT_THAT(texts, testing::Not(HasSubstr("no_texts")));
    EXPECT_EQ(CountLogged("The article no_texts has no title, and is not shown."), 1);
}

// The three outcomes hang together in order: a no leads to the help link and a week of quiet, a
// yes leads to the store link and ends the asking for good.
TEST_P(MessageScreens, RatingIsAskedOnceAWeekAtMostAndNotAfterAYes)
{
    SetContent("data/config/ratings.json", R"({
        "positiveUrlAndroid": "https://example.org/%%bundleId%%", "positiveUrlWeb": "https://example.org/%%bundleId%%",
        "negativeUrlAndroid": "https://example.org/help", "negativeUrlWeb": "https://example.org/help"})");
    LaunchAndSettle();
    // Moves the account's creation back in place of moving the clock, so the player's age becomes
    // the given number of hours at the moment of the request.
    const auto isAskedAfter = [this](int hours)
    {
        TimeManager::instance().SetGlobalCreatedAtTime(ServerTime() - hours * 3600);
        RatingsManager::instance().RequestRatingFlow("test");
        Play(1);
        return IsShown("FancyConfirmRatingsDialog");
    };

    ASSERT_TRUE(isAskedAfter(0));
    EXPECT_TRUE(IsShown("FancyConfirmRatingsDialog/closeXButton"));
    Screenshot("rating");
    Tap("FancyConfirmRatingsDialog/cancelButton");
    EXPECT_EQ(OpenedUrl(), "https://example.org/help");
    // 167 hours is one short of a full week since the first prompt, which came at hour 0; 168
    // below is the first hour at which it may come again.
    EXPECT_FALSE(isAskedAfter(7 * 24 - 1));

    ASSERT_TRUE(isAskedAfter(7 * 24));
    Tap("FancyConfirmRatingsDialog/acceptButton");
    // The placeholder in the configured link has been replaced by the bundle id.
    EXPECT_EQ(OpenedUrl(), "https://example.org/landslide");
    // Removes the record of the last prompt, since only a day has passed since then and the weekly
    // limit alone would explain the silence. What is left to stop the prompt is the yes.
    LocalStorage::Delete(RatingsManager::GetPromptingDayKey());
    EXPECT_FALSE(isAskedAfter(8 * 24));
}
}
}
