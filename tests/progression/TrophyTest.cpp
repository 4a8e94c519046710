/*
 * Follows tiered trophies from the statistic that raises them to the Gold they pay, first on a
 * small ladder configuration put in place by the fixture, then in content and screen tests that do
 * without it. A test raises a saved statistic, has the trophy manager measure it against the
 * tiers, and reads the outcome in counts, toasts, dialog rows and the Gold balance. Reaching a
 * tier and being paid for it are separate steps, except for entries that pay themselves. The
 * fixture replaces the configuration before it launches, because the manager works from what was
 * loaded then.
 */
#include "content/ContentTest.h"
#include "core/assets/SpriteManager.h"
#include "economy/resources/ResourceManager.h"
#include "items/ItemManager.h"
#include "liveops/EventTest.h"
#include "progression/retirement/RetirementManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/EpicBadgesDialog.h"
#include "progression/trophies/views/TrophiesDialog.h"
#include "rules/objectives/ObjectiveHelper.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "support/SessionTest.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/overlays/ToasterManager.h"

namespace landslide
{
namespace
{
using testing::HasSubstr;

TrophyManager& Trophies()
{
    return TrophyManager::instance();
}

BigInteger Gold()
{
    return ResourceManager::instance().GetResource(ResourceType::PREMIUM);
}

// Adds to the statistic and has the tiers measured at once, so a test can read the outcome on its
// next line without playing any time. Amounts add up over calls: 10 and then 20 leave the
// statistic at 30, which meets all three tiers of a ladder.
void Count(std::string_view stat, const BigInteger& amount)
{
    UserManager::instance().ModifySavedStat(stat, amount);
    Trophies().UpdateTrophies();
}

// Reads the statistic of its own name: tiers at 10, 20 and 30 pay 1, 2 and 3 times the gold.
Json Ladder(std::string name, std::string type, int gold = 1, bool autoClaim = false)
{
    TrophyItemConfig trophy{.name = name, .type = type, .autoClaim = autoClaim, .secret = type == "SecretUpgrade"};
    for (int tier = 1; tier <= 3; ++tier)
    {
        // The objective and the reward pushed in one turn share an index, and that index is what
        // ties a payment to its tier. With gold at 5 the tiers pay 5, 10 and 15.
        trophy.objectives.push_back({{"type", "statValue"},
                                     {"statType", "saved_all"},
                                     {"statName", name},
                                     {"bigInt", std::to_string(10 * tier)}});
        trophy.rewards.push_back(RewardConfig::OfResource(ResourceType::PREMIUM, gold * tier));
    }
    return WriteJson(trophy);
}

// Six ladders that differ in type, so that a test can set one kind of entry against another. Three
// of them are of type Trophy with three tiers apiece, which is where the maximum count of 9 comes
// from; a ladder added with that type changes the number.
class TrophyTest : public SessionTest
{
public:
    TrophyTest()
    {
        const boost::json::array items{Ladder("cup", "Trophy"),
                                       Ladder("plate", "Trophy"),
                                       Ladder("vase", "Trophy", 5),
                                       Ladder("leak", "SecretUpgrade", 1, true),
                                       Ladder("feat", "UserEventAchievement"),
                                       Ladder("badge", "EpicBadge")};
        SetContent("data/config/trophies.json", FormatJson(Dictionary{{"trophyItems", items}}));
        LaunchPastOpening();
    }

    // The lookup is dereferenced without a check, so the name must be one of the configured
    // entries.
    static TrophyEntry& Entry(std::string_view name) { return *Trophies().GetTrophyEntry(name); }
};

TEST_F(TrophyTest, OnePassRaisesEveryTierThatIsMetAndOneClaimPaysThemOnce)
{
    // With no tier reached, a claim is refused and leaves no record behind: the lookup of the
    // player's trophy still comes back empty.
    EXPECT_FALSE(Trophies().ClaimTrophy(Entry("cup")));
    EXPECT_FALSE(Trophies().GetTrophy("cup"));
    const BigInteger before = Gold();

    // Goes around Count on purpose: playing just over a second shows that the manager picks the
    // change up by itself. The value 25 passes 10 and 20 but not 30, so two tiers rise in a single
    // pass, the next goal is 30, and the Gold stays put until the claim.
    users().ModifySavedStat("cup", 25);
    Play(1.1);
    EXPECT_EQ(Trophies().GetCurrentTrophyCount("Trophy"), 2);
    EXPECT_EQ(Trophies().GetMaxTrophyCount("Trophy"), 9);
    EXPECT_EQ(Entry("cup").required, 30);
    EXPECT_EQ(Gold(), before);

    // One claim settles both waiting tiers, 1 + 2 = 3 Gold, and a second finds nothing left to
    // pay. The event log still gets one entry for either tier, hence two.
    EXPECT_TRUE(Trophies().ClaimTrophy(Entry("cup")));
    EXPECT_FALSE(Trophies().ClaimTrophy(Entry("cup")));
    Play(1.1);
    EXPECT_EQ(Gold(), before + 3);
    // Recorded with the save that keeps the claim.
    SessionManager::instance().SaveUserImmediately();
    PlayUntil([] { return !SessionManager::instance().savingUser(); });
    EXPECT_EQ(backend().playerEvents.Read("player_claimed_trophy_reward").size(), 2u);
    EXPECT_TRUE(PrerequisiteHelper::CheckPrerequisite({{"type", "trophyClaimed"}, {"string", "cup"}, {"int", 2}}));
    // Two tiers were raised, so a condition that asks for an amount of 3 has to fail, while those
    // that ask for 2 claimed hold.
    EXPECT_FALSE(PrerequisiteHelper::CheckPrerequisite({{"type", "trophyAmount"}, {"string", "Trophy"}, {"int", 3}}));
    EXPECT_TRUE(
        ObjectiveHelper::EvaluateObjective({{"type", "trophiesClaimed"}, {"trophyType", "Trophy"}, {"bigInt", "2"}})
            ->IsMet());
}

// Twenty meets the first two tiers of every ladder here, worth 1 + 2 = 3 Gold. The leak pays
// itself through its autoClaim flag and the feat through its type alone; the badge has neither and
// waits. What was paid is marked as new, and what waits is marked as unclaimed, so the two marks
// are opposites in this loop.
TEST_F(TrophyTest, AutomaticEntriesAndEventAchievementsPayThemselves)
{
    for (const auto& [name, paysItself] : {std::pair{"leak", true}, {"feat", true}, {"badge", false}})
    {
        SCOPED_TRACE(name);
        const BigInteger before = Gold();
        Count(name, 20);
        EXPECT_EQ(Gold(), before + (paysItself ? 3 : 0));
        EXPECT_EQ(Trophies().HasNewTrophies(Entry(name).type), paysItself);
        EXPECT_EQ(Trophies().HasUnclaimedTrophies(Entry(name).type), !paysItself);
    }
    Trophies().ClaimAllTrophies();
    EXPECT_EQ(Entry("badge").GetClaimedTier(), 2);
}

TEST_F(TrophyTest, EachTierHasAToastButThoseOfBadges)
{
    users().ModifySavedStat("candidate_elected", 50);
    int toasts = 0;
    ToasterManager::instance().onShowToasterCallbacks.Add(this, [&] { ++toasts; });
    Count("badge", 30);
    EXPECT_EQ(toasts, 0);
    // A jump to 1000 passes 10, 20 and 30 at once, and still announces the three tiers one by one
    // instead of only the highest.
    Count("cup", 1000);
    EXPECT_EQ(toasts, 3);
}

// A tier that pays itself says in its toast what it paid, since no screen is there to name that Gold, and each such
// toast is seen whole, the ones that come meanwhile following it in turn; one that waits for its claim names only itself.
TEST_F(TrophyTest, TheToastOfATierThatPaysItselfNamesWhatItPaidAndIsSeenWhole)
{
    users().ModifySavedStat("candidate_elected", 50);
    Count("leak", 20);
    Count("cup", 10);
    const ToasterWindow& toast = *Scene::FindComponent<ToasterWindow>();
    std::vector<std::string> seen;
    // A text is noted only while the toast is fully displayed, and only if it differs from the
    // last one noted, so the many frames of one toast count once. The list ends up in the order of
    // showing: the leak's tiers with 1 and 2 Gold, then the cup's first tier, which is still
    // unclaimed and names no Gold.
    PlayUntil(
        [&]
        {
            const std::string shown = toast.descriptionLabel.text();
            if (toast.state() == ToasterWindow::ToasterState::Displaying && (seen.empty() || seen.back() != shown))
                seen.push_back(shown);
            return seen.size() == 3;
        },
        20);
    EXPECT_THAT(seen, testing::ElementsAre(testing::EndsWith(": +1 Gold"), testing::EndsWith(": +2 Gold"),
                                           testing::Not(HasSubstr("Gold"))));
}

TEST_F(TrophyTest, TiersSurviveARelaunch)
{
    Count("cup", 10);
    Trophies().ClaimAllTrophies();
    // Brings the total to 100, past the last tier. The entry is completed although only its first
    // tier was claimed; the other two still owe 2 + 3 = 5 Gold after the relaunch, and the goal
    // stays at 30 since there is no tier beyond it.
    Count("cup", 90);
    Relaunch();
    EXPECT_TRUE(Entry("cup").IsCompleted());
    EXPECT_EQ(Entry("cup").required, 30);
    EXPECT_EQ(Entry("cup").GetUnclaimedRewardAmount(), 5);
    EXPECT_EQ(Trophies().GetClaimedTrophyCount("Trophy"), 1);
}

TEST_F(TrophyTest, TheRichestRowRisesToTheTopWhileTheDialogIsOpen)
{
    DialogManager::Open<TrophiesDialog>(TrophyType::TROPHY);
    Play(0.5);
    // Rows are ranked by the Gold that waits in them, not by tiers reached: the vase has 5 + 10 =
    // 15 from two tiers, the plate 1 + 2 + 3 = 6 from three, and the cup nothing.
    Count("plate", 30);
    Count("vase", 20);
    for (int position = 0; const char* name : {"vase", "plate", "cup"})
        EXPECT_EQ(Find(name).object()->GetSiblingIndex(), position++) << name;
    EXPECT_EQ(TextOf("cup/trophyTier"), "0/3");
    EXPECT_THAT(TextsIn(Find("vase")), HasSubstr("20 / 30"));

    Play(0.5);
    // All three tiers of the plate are met, so a single collection empties it and the check mark
    // takes the button's place.
    Tap("plate/collectButton");
    EXPECT_FALSE(IsShown("plate/collectButton"));
    EXPECT_TRUE(IsShown("plate/completedCheckmark"));
}

TEST_F(TrophyTest, ASecretKeepsItsGoalToItselfUntilItIsComplete)
{
    Count("leak", 10);
    DialogManager::Open<TrophiesDialog>(TrophyType::SECRET_UPGRADE);
    Play(0.5);
    EXPECT_TRUE(UIUtil::HasVisibleNotificationDot(Find("leak")));
    // Opening the dialog counts as having looked: the type has nothing new any more, while the row
    // keeps its dot for this visit.
    EXPECT_FALSE(Trophies().HasNewTrophies("SecretUpgrade"));
    for (const std::string part : {"trophyTier", "progressBar", "collectButton", "completedCheckmark"})
        EXPECT_FALSE(IsShown("leak/" + part)) << part;
    EXPECT_THAT(TextOf("leak/trophyDesc"), HasSubstr("Classified"));

    // Added to the 10 from before, this makes 30 and completes the ladder. The collect button
    // stays away even now, because the tiers have already paid themselves.
    Count("leak", 20);
    EXPECT_EQ(TextOf("leak/trophyTier"), "3/3");
    EXPECT_TRUE(IsShown("leak/completedCheckmark"));
    EXPECT_FALSE(IsShown("leak/collectButton"));
}

// Runs on ContentTest, so it reads the game's configuration and not the ladders above. An entry
// needs as many rewards as objectives, and no objective may be met by a player who has done
// nothing, or a tier would be given away at the start. Epic badges skip the checks of description,
// title and icon.
TEST_F(ContentTest, Trophies)
{
    for (const auto& [name, entry] : Trophies().trophyEntriesByName)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(entry->objectives.size(), entry->rewards.size());
        ExpectValid(entry->rewards);
        for (const Dictionary& objective : entry->objectives)
            ExpectNoComplaint([&] { EXPECT_FALSE(ObjectiveHelper::EvaluateObjective(objective).value().IsMet()); });
        if (entry->type == TrophyType::EPIC_BADGE)
            continue;
        ExpectFilledIn(entry->GetLocalizedDescription());
        ExpectText(fmt::format("trophy_title_{}_{}", name, entry->GetMaxTier()));
        ExpectNoComplaint([&] { SpriteManager::instance().GetTrophyIcon(name); });
    }
    // A goal of play time reads as a time, and no trophy shares its title with something sold.
    EXPECT_EQ(Trophies().trophyEntriesByName.at("trophy_time")->GetLocalizedDescription(),
              "Hold the floor for 30m of play.");
    EXPECT_NE(Localize("trophy_title_trophy_time_1"), Localize("ShopItemName_TimeWarp1Day"));
}

using TrophyScreens = InEvents<LayoutTest>;
INSTANTIATE_IN_BOTH_LAYOUTS(TrophyScreens);

TEST_P(TrophyScreens, ATrophyIsCollectedFromTheMorePage)
{
    LaunchPastOpening();
    Count("clicks", 600);
    Count("resource_Points", 5000000);
    Count("upgrades_purchased", 9);
    Tap("moreNav/button");
    Play(6);
    EXPECT_TRUE(UIUtil::HasVisibleNotificationDot(Find("trophiesButton")));
    Tap("trophiesButton");
    Play(0.5);
    Screenshot("trophies");
    // A trophy won with the window open waits for it to close, clear of the count of trophies won.
    Scene::FindComponent<ToasterWindow>()->ShowToaster(ToasterType::TrophyUnlocked, "Trophy won!", "Shake hands.");
    Play(1);
    EXPECT_FALSE(Overlap(Find("ToasterWindow"), Find("trophyCount")));
    EXPECT_EQ(Scene::FindComponent<ToasterWindow>()->state(), ToasterWindow::ToasterState::Waiting);

    // Worked out before the tap, since collecting empties the unclaimed amount. The comparison
    // after it makes sure that there is something to collect, without which the last check would
    // pass on an unchanged balance.
    const BigInteger expected = Gold() + Trophies().GetTrophyEntry("trophy_taps")->GetUnclaimedRewardAmount();
    EXPECT_GT(expected, Gold());
    Tap("trophy_taps/collectButton");
    EXPECT_EQ(TextOf("TrophiesDialog/premiumCurrencyAmount"), expected.ToString());
}

TEST_P(TrophyScreens, SecretUpgrades)
{
    LaunchPastOpening();
    Count("clicks", 1000);
    Tap("upgradesNav/button");
    Play(6);
    Tap("secretUpgradesHeaderContainer");
    Play(0.5);
    EXPECT_EQ(TextOf("trophyCount"), "1 of 6 found");
    EXPECT_EQ(TextOf("TrophiesDialog/titleText"), "Secret Upgrades");
    // Its title bar wears the emblem, as every other window's does.
    EXPECT_FALSE(Find("TrophiesDialog").Get<std::string>("icon").empty());
    // The question mark of a secret that is still to be found, which keeps its goal to itself but names its Gold.
    AllowError("trophyIcon");
    const BigInteger gold = Trophies().GetTrophyEntry("secret_game_time")->GetCurrentTierRewardAmount().value();
    EXPECT_THAT(TextOf("secret_game_time/trophyDesc"), testing::HasSubstr(gold.ToString() + " Gold"));
    Screenshot("secret_upgrades");
}

TEST_P(TrophyScreens, AnEventHasAchievementsOfItsOwn)
{
    LaunchUnlocked();
    Count("clicks", 600);
    Enter();
    ChooseCandidate();
    // The 600 clicks made before entering count for nothing here: an event offers no ordinary
    // trophies, and its own achievements start from zero. The 150 clicks that follow pay at once,
    // without a claim.
    EXPECT_EQ(Trophies().GetMaxTrophyCount(TrophyType::TROPHY), 0);
    EXPECT_EQ(Trophies().GetCurrentTrophyCount(TrophyType::USER_EVENT_ACHIEVEMENT), 0);
    const BigInteger before = Gold();
    Count("clicks", 150);
    EXPECT_GT(Gold(), before);

    Tap("moreNav/button");
    Play(6);
    Tap("eventAchievementsButton");
    Play(0.5);
    EXPECT_FALSE(IsShown("TrophiesDialog/premiumCurrencyContainer"));
    Screenshot("event_achievements");
    Tap("tabFrame");
    Play(1);
    Tap("backToMainGameButton");
    WaitForMode(GameMode::Default);
    // Still 600 and not 750, as the clicks made during the event stay out of the main game's
    // trophy.
    EXPECT_EQ(Trophies().GetTrophyEntry("trophy_taps")->progress, 600);
}

TEST_P(TrophyScreens, EpicBadgesAppearOnceAnEventHasBeenPlayed)
{
    LaunchUnlocked();
    Play(2);
    EXPECT_FALSE(IsShown("EpicBadgesButton"));
    Enter();
    ChooseCandidate();
    // By the time the event is left, 375 has brought 4 badges. The next milestone is at 500, so
    // the dialog asks for 500 - 375 = 125 more.
    Give(ResourceType::EPIC, 375);
    Leave();
    Play(2);
    EXPECT_EQ(ItemManager::instance().GetItemCount("EpicBadge"), 4);
    Tap("EpicBadgesButton");
    Play(0.5);
    EXPECT_THAT(TextsIn(Find("milestoneLayout")), testing::AllOf(HasSubstr("125 more"), HasSubstr("375/500")));
    EXPECT_THAT(TextOf("progressInfo"), HasSubstr("40%"));
    Screenshot("epic_badges");
    Tap("milestoneInfoButton");
    Play(0.5);
    EXPECT_THAT(TextsIn(Find("GameHelpDialog")), HasSubstr("Epic Badges"));
    Tap("GameHelpDialog/closeButton");
    Play(1);
    Tap("EpicBadgesDialog/currentEventTab");
    Play(1);
    EXPECT_TRUE(IsShown("UserEventPromoDialog"));
}
}
}
