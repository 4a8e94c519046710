#include "bignum/BigIntegerUtil.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "items/ItemManager.h"
#include "items/spells/SpellManager.h"
#include "liveops/ads/AdManager.h"
#include "liveops/ads/views/AdButtonDialog.h"
#include "progression/upgrades/UpgradeManager.h"
#include "rules/rewards/RewardHelper.h"
#include "services/LocalServices.h"
#include "session/SessionManager.h"
#include "session/user/UserManager.h"
#include "support/GameTest.h"
#include "ui/shell/DialogGrid.h"

namespace landslide
{
namespace
{
constexpr const char* FLOOR = "investment_default_1";
constexpr const char* ADS = R"({
    "errorAlertEnabled": true, "maxFailedAlerts": 1, "offerWallPollingInterval": 5,
    "maxStackableAds": 3, "stackableAdsDuration": 1000, "stackableAdsGracePeriod": 500,
    "stackableAdsReward": {"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "100"}},
    "effectsToApply": ["AdInvestmentBonusEffect"],
    "effects": [{"effectType": "AdInvestmentBonusEffect", "effectOptions": {"percent": 100}}],
    "incentivizedEngagementEnabled": true, "incentivizedEngagementCooldown": 10000,
    "engagementRewards": [{"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "1"}},
                          {"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "10"}}],
    "adHocAdBonuses": [
        {"name": "AdHocSuperLobby", "duration": 300,
         "effects": [{"effectType": "AdSuperLobbyBonusEffect", "effectOptions": {"percent": 400}}],
         "rewards": [{"type": "Resource", "parameters": {"resourceType": "Contract", "resourceAmount": "1"}}]},
        {"name": "AdHocGoldBars",
         "rewards": [{"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "5"}}]}],
    "interstitialAmountSinceLastWatchedAd": 100, "interstitialAmountSinceLastForcedAd": 50,
    "interstitialGracePeriod": 20000})";

BigInteger Held(std::string_view type = "Premium")
{
    return ResourceManager::instance().GetResource(type);
}

BigInteger Income()
{
    return GameplayStatManager::instance().GetGameplayStatValue(std::string("investment_bonus_") + FLOOR);
}

class Ads : public GameTest
{
public:
    void SetUp() override
    {
        SetContent("data/config/ads.json", ADS);
        SetContent("data/config/spells.json", R"([{"name": "surge", "duration": 400, "effects": [
            {"effectType": "MultiplyAlignmentInvestmentBonus", "effectOptions": {"percent": 200}}]}])");
        LaunchPastOpening();
        InvestmentManager::instance().SetInvestmentAmount(FLOOR, 1);
        Frames(2);
        plainIncome = Income();
    }

    static AdManager& ads() { return AdManager::instance(); }
    LocalAdService::Faults& faults() { return game().services().ads.faults; }

    bool Watch(AdType type = AdType::Stackable)
    {
        const Pending<bool> result;
        ads().PlayVideoAd(type, result.Resolver());
        return PlayUntil([&] { return result.IsAnswered(); }) && result.Value();
    }

    void AcceptAdHocOffer(float goldDraw)
    {
        Random::Script({0.9f, goldDraw});
        ads().PresentAdHocAd();
        Tap("FancyConfirmDialog/acceptButton");
        PlayUntil([this] { return IsShown("FancyAlertDialog"); });
    }

    // Says yes to a poll whose Gold is credited well after the window closes.
    void AnswerAPollCreditedLate()
    {
        faults().creditDelaySeconds = 100;
        ads().DisplayOfferWall();
        Tap("poll_dog/yesButton");
        Tap("LocalOfferWall/closeButton");
        Play(1);
    }

    BigInteger plainIncome;
};
}

TEST_F(Ads, VideosStackPayTheirGoldOnceAndRunOut)
{
    for (const int gold : {1, 11, 111})
    {
        ASSERT_TRUE(Watch());
        EXPECT_EQ(Held(), gold);
        EXPECT_EQ(Income(), plainIncome * 2);
    }
    EXPECT_FALSE(ads().CanPlayVideoAd());

    ItemManager::instance().AddItem("prime_time_slot");
    EXPECT_EQ(Income(), plainIncome * 3);

    Relaunch(2600);
    ASSERT_TRUE(ads().CanRestartPeriod());
    ASSERT_TRUE(Watch());
    EXPECT_EQ(ads().GetBonusTimeRemaining(AdType::Stackable), 1000);
    EXPECT_EQ(Held(), 111);

    Relaunch(990);
    Play(12, 0.25);
    EXPECT_EQ(Income(), plainIncome);
    EXPECT_EQ(ads().GetStackedAdsCount(), 0);
}

// A move of the calendar that comes back past where a video was watched leaves its period starting ahead of the
// calendar: the bonus holds no more than its videos' length from now, not the days that the calendar came back over.
TEST_F(Ads, ABonusThatStartsAheadOfTheCalendarHoldsNoMoreThanItsLength)
{
    ASSERT_TRUE(Watch());
    AdManager::SetLastBonusPeriodStartTime(ServerTime() + 3 * 86400);
    Relaunch();
    EXPECT_NEAR(ads().GetBonusTimeRemaining(AdType::Stackable), 1000, 2);
    EXPECT_EQ(Income(), plainIncome * 2);
    Relaunch(1001);
    EXPECT_FALSE(ads().IsBonusActive(AdType::Stackable));
    EXPECT_EQ(Income(), plainIncome);

    AcceptAdHocOffer(0.89f);
    AdManager::SetLastAdHocBonusPeriodStartTime(ServerTime() + 3 * 86400);
    Relaunch();
    EXPECT_TRUE(ads().IsBonusActive(AdType::AdHoc));
    Relaunch(301);
    EXPECT_FALSE(ads().IsBonusActive(AdType::AdHoc));
}

// Killed as soon as the video's save is written, the campaign holds the video and what it paid for together.
TEST_F(Ads, AWelcomeBackVideoAndItsBonusAreSavedTogether)
{
    const BigInteger bonus = BigInteger(1'000'000'000) * 500;
    IdleManager::instance().OfferWelcomeBackBonus(bonus * 2, 3600, 50, 25);
    Tap("FancyConfirmWelcomeBackDialog/acceptButton");
    PlayUntil([this] { return IsShown("FancyAlertDialog"); });
    PlayUntil([] { return !SessionManager::instance().savingUser(); });
    Kill();
    LaunchPastOpening();
    EXPECT_GE(Held(ResourceType::POINTS), bonus);
    EXPECT_EQ(game().services().backend.playerEvents.Read("player_viewed_ad").size(), 1);
}

TEST_F(Ads, OnlyAVideoWatchedToItsEndPays)
{
    faults().rewardDelayFrames = 10;
    EXPECT_TRUE(Watch());
    faults().rewardDelayFrames = 30;
    EXPECT_FALSE(Watch());
    Play(1);

    // The reward that came too late above must not pay for this one.
    ads().PlayVideoAd(AdType::Stackable, [](bool watched) { EXPECT_FALSE(watched); });
    Tap("LocalCommercial/closeButton");
    Play(1);
    EXPECT_EQ(ads().GetStackedAdsCount(), 1);
}

TEST_F(Ads, TheBackKeyEndsAVideoUnpaidAndTheNextOnePays)
{
    const Pending<bool> result;
    ads().PlayVideoAd(AdType::Stackable, result.Resolver());
    ASSERT_TRUE(PlayUntil([&] { return IsShown("LocalCommercial"); }, 2));
    PressBack();
    ASSERT_TRUE(PlayUntil([&] { return result.IsAnswered(); }, 2));
    EXPECT_FALSE(result.Value());
    EXPECT_FALSE(IsShown("FancyConfirmDialog"));
    EXPECT_EQ(Held(), 0);
    EXPECT_TRUE(Watch());
    EXPECT_EQ(Held(), 1);
}

TEST_F(Ads, AVideoThatBreaksOffGivesTheSoundBack)
{
    std::optional<AdType> failed;
    AdManager::OnRewardVideoFailedToShow.Add(this, [&](AdType type) { failed = type; });
    faults().failAfterOpening = true;
    ads().PlayVideoAd(AdType::Election, [](bool) { ADD_FAILURE(); });
    Play(1);
    EXPECT_EQ(failed, AdType::Election);
    EXPECT_TRUE(IsShown("AlertDialog"));
    EXPECT_EQ(Mixer::GetVolume("MusicVolume"), AudioManager::VOLUME_UNMUTE);
}

TEST_F(Ads, AnAdHocBonusPaysItsRewardOnceHoweverOftenItIsApplied)
{
    AcceptAdHocOffer(0.89f);
    EXPECT_TRUE(ads().IsActiveSuperLobby(FLOOR));
    Relaunch(100);
    EXPECT_EQ(Income(), plainIncome * 5);

    Relaunch(300);
    Frames(2);
    EXPECT_EQ(Income(), plainIncome);
    EXPECT_EQ(ads().GetActiveAdHocBonus(), "");
    EXPECT_EQ(Held("Contract"), 1);
}

TEST_F(Ads, GoldComesByAChanceOfItsOwn)
{
    AcceptAdHocOffer(0.905f);
    EXPECT_EQ(Held(), 5);
    EXPECT_FALSE(ads().IsBonusActive(AdType::AdHoc));

    ads().config->adHocAdBonuses.clear();
    ads().PresentAdHocAd();
    EXPECT_EQ(CountLogged("there is no bonus to offer"), 1);
}

// Away in the background, where the resume asks the backend for the time, or asleep with the game in view, where the
// gap is found between two frames: either way each stretch is paid with the bonuses that were in force during it. A gap
// too short for a welcome back is cut at the ends in it all the same, without a word.
TEST_F(Ads, TimeAwayIsPaidStretchByStretchAsBonusesRunOut)
{
    constexpr int AWAY = 3000;
    const auto asleepInFramesOf = [this](double frame)
    {
        return [this, frame]
        {
            Play(AWAY, frame);
            Frames(2);
            EXPECT_FALSE(IsShown("FancyAlertDialog"));
            EXPECT_FALSE(IsShown("FancyConfirmWelcomeBackDialog"));
        };
    };
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        // The ad's end is the last second of a frame here, and inside one in the next.
        {"asleep in 250-s frames", asleepInFramesOf(250)},
        {"asleep in 240-s frames", asleepInFramesOf(240)},
        {"in the background",
         [this]
         {
             Engine::Current().SetPaused(true);
             Frames(2);
             Time::ShiftCalendar(AWAY);
             Engine::Current().SetPaused(false);
             Frames(3);
         }},
        {"asleep in one 3000-s frame",
         [this]
         {
             Play(AWAY, AWAY);
             Frames(2);
         }},
    };
    // One floor that pays $100 a second by itself.
    auto& floor = const_cast<InvestmentItemConfig&>(*InvestmentManager::instance().GetInvestmentConfig(FLOOR));
    floor.time = 1;
    floor.upgradeNameToAutocollect.clear();
    GameplayStatManager::instance().ModifyGameplayStatBase(std::string("investment_bonus_") + FLOOR, 100 - plainIncome);
    UserManager::instance().SetFlag("ftue_basic", true);
    for (const auto& [way, goAway] : ways)
    {
        ASSERT_TRUE(Watch());
        SpellManager::instance().CastSpell("surge");
        const int adLeft = ads().GetBonusTimeRemaining(AdType::Stackable);
        const BigInteger before = Held("Points");
        goAway();
        // Give or take the floor's cycle that was under way when the player left.
        const BigInteger paid = Held("Points") - before;
        const BigInteger expected = 400 * 600 + (adLeft - 400) * 200 + (AWAY - adLeft) * 100;
        EXPECT_GE(paid, expected) << way;
        EXPECT_LE(paid, expected + 100) << way;
        EXPECT_FALSE(ads().IsBonusActive(AdType::Stackable)) << way;
    }
}

TEST_F(Ads, InterstitialsAreSpacedAndRecoverFromAFailure)
{
    EXPECT_FALSE(ads().IsElegibleForInterstitial());
    Play(20, 0.5);
    ASSERT_TRUE(ads().IsElegibleForInterstitial());
    faults().unavailable = true;
    ads().PlayInterstitialAd();
    Play(1);
    EXPECT_FALSE(ads().IsElegibleForInterstitial());

    faults().unavailable = false;
    ads().PlayInterstitialAd();
    Play(1);
    EXPECT_TRUE(IsShown("LocalInterstitial"));

    Play(50, 0.5);
    EXPECT_TRUE(ads().IsElegibleForInterstitial());
    Watch();
    EXPECT_FALSE(ads().IsElegibleForInterstitial());
}

TEST_F(Ads, LateOfferWallCreditsArriveOnceEvenAfterACrash)
{
    AnswerAPollCreditedLate();
    EXPECT_EQ(Held(), 0);
    EXPECT_TRUE(IsShown("FancyAlertDialog")) << "The player is told that the Gold is on its way.";
    Tap("FancyAlertDialog/closeButton");

    Relaunch();
    Play(1);
    Kill();
    Launch();
    Play(10, 0.25);
    EXPECT_EQ(Held(), 2);
}

// A time of earning that no clock reads, as in an edited file, is long past.
TEST_F(Ads, OfferWallCreditsEarnedAtATimeNoClockReadsArrive)
{
    AnswerAPollCreditedLate();
    Tap("FancyAlertDialog/closeButton");
    Quit();
    const std::filesystem::path file = DataFolder() / "preferences.json";
    Json preferences = ParseJson(Asset::FromFile(file).Read());
    preferences.as_object()["local_ads_credits_earned_at"] = std::numeric_limits<std::int64_t>::min();
    ASSERT_FALSE(WriteFileAtomically(file, FormatJson(preferences)));
    Launch();
    Play(10, 0.25);
    EXPECT_EQ(Held(), 2);
    EXPECT_EQ(CountLogged("The preference local_ads_credits_earned_at is -9223372036854775808, out of"), 1);
}

// A poll's credit leaves the device only once the save that pays it is written: a kill after any frame of its way
// (answered, reported, paid, saving, saved), or a save that fails on the way, pays it once, at once or at the next
// start, and a confirmation that never reached the disk pays nothing twice.
TEST_F(Ads, APollIsPaidOnceWhereverAKillOrAFailedSaveStopsIt)
{
    AllowError("UpdateUserData");
    const auto owed = [] { return Preferences::GetInt("local_ads_credits_owed"); };
    // The same poll again, as on another day.
    const auto answer = [this](bool failSave)
    {
        Preferences::DeleteKey("local_ads_answered_dog");
        ads().DisplayOfferWall();
        ASSERT_TRUE(PlayUntil([this] { return IsShown("poll_dog/yesButton"); }, 1));
        if (failSave)
            game().services().backend.faults.Fail("UpdateUserData", BackendErrorCode::StorageFailure);
        Tap("poll_dog/yesButton");
    };
    const auto settle = [this]
    {
        for (const char* window :
             {"AlertDialog/okButton", "LocalOfferWall/closeButton", "FancyAlertDialog/closeButton"})
        {
            Play(3, 0.25);
            if (IsShown(window))
                Tap(window);
        }
        WaitUntilReady();
        Play(10, 0.25);
    };
    BigInteger gold = Held();
    for (const bool failSave : {false, true})
        for (int frames = 0; frames <= 16; frames += failSave ? 4 : 1)
        {
            SCOPED_TRACE(fmt::format("{} frames after the answer{}", frames, failSave ? ", its save failing" : ""));
            answer(failSave);
            Frames(frames);
            Kill();
            Launch();
            settle();
            gold += 2;
            EXPECT_EQ(Held(), gold);
            EXPECT_EQ(owed(), 0);
        }

    answer(true);
    settle();
    gold += 2;
    EXPECT_EQ(Held(), gold) << "The save that failed is made again, and pays.";

    // The device forgot that the save holds the credit, as a kill between the two would leave it.
    SessionManager::instance().SaveUserImmediately();
    PlayUntil([] { return !SessionManager::instance().savingUser(); });
    const std::filesystem::path file = DataFolder() / "preferences.json";
    Quit();
    Json preferences = ParseJson(Asset::FromFile(file).Read());
    preferences.as_object()["local_ads_credits_owed"] = 2;
    ASSERT_FALSE(WriteFileAtomically(file, FormatJson(preferences)));
    Launch();
    Play(10, 0.25);
    EXPECT_EQ(Held(), gold);
    EXPECT_FALSE(IsShown("FancyAlertDialog"));
    EXPECT_EQ(owed(), 0);
}

// Back after two hours to a floor that earns by itself, with the shipped ads: the welcome back offers more.
class WelcomeBackTest : public GameTest
{
public:
    void SetUp() override
    {
        LaunchPastOpening();
        InvestmentManager::instance().SetInvestmentAmount(FLOOR, 10);
        UpgradeManager::instance().PurchaseUpgrade("mad_matt");
        ResourceManager::instance().SetResource(ResourceType::PREMIUM, 100);
        Relaunch(7200);
        ExpectOffer();
        videoBonus = IdleManager::instance().offlineAdBonusPoints;
    }

    void ExpectOffer()
    {
        ASSERT_TRUE(PlayUntil([this] { return IsShown("FancyConfirmWelcomeBackDialog"); }, 5));
    }

    // The same offer, with the few seconds since.
    void ExpectOfferAgain()
    {
        ExpectOffer();
        EXPECT_THAT(TextOf("FancyConfirmWelcomeBackDialog/messageText"), testing::HasSubstr("In 2h"));
        const BigInteger& again = IdleManager::instance().offlineAdBonusPoints;
        EXPECT_GE(again, videoBonus);
        EXPECT_LT(again, videoBonus + videoBonus / 100);
    }

    // The video pays the offer shown, once, and ends it.
    void ExpectTheVideoToPayTheOfferOnce()
    {
        const BigInteger before = Held("Points");
        Tap("FancyConfirmWelcomeBackDialog/acceptButton");
        ASSERT_TRUE(PlayUntil([&] { return Held("Points") >= before + videoBonus; }));
        Play(2);
        EXPECT_FALSE(IsShown("FancyConfirmWelcomeBackDialog"));
        EXPECT_LT(Held("Points"), before + videoBonus + videoBonus / 100);
    }

    // Gold, held enough, pays the offer shown.
    void ExpectGoldToPayTheOffer()
    {
        const BigInteger before = Held("Points");
        Tap("FancyConfirmWelcomeBackDialog/cancelButton");
        Play(0.5);
        Tap("FancyConfirmDialog/acceptButton");
        EXPECT_GT(Held("Points"), before + videoBonus);
        EXPECT_LT(Held(), 100);
    }

    BigInteger videoBonus;
};

// The time away is paid and saved before the offer is answered: a video that a kill cuts off, or Gold whose save fails,
// charged nothing, and the offer comes back until it is paid.
TEST_F(WelcomeBackTest, AVideoCutOffByAKillIsOfferedAgain)
{
    Tap("FancyConfirmWelcomeBackDialog/acceptButton");
    ASSERT_TRUE(PlayUntil([this] { return IsShown("LocalCommercial"); }, 2));
    Kill();
    Launch();
    ExpectOfferAgain();
    const BigInteger before = Held("Points");
    Tap("FancyConfirmWelcomeBackDialog/acceptButton");
    EXPECT_TRUE(PlayUntil([&] { return Held("Points") >= before + videoBonus; }));
    PlayUntil([] { return !SessionManager::instance().savingUser(); });
    Kill();
    Launch();
    Play(2);
    EXPECT_FALSE(IsShown("FancyConfirmWelcomeBackDialog"));
}

TEST_F(WelcomeBackTest, GoldWhoseSaveFailsIsOfferedAgain)
{
    auto& faults = game().services().backend.faults;
    faults.Fail("UpdateUserData", BackendErrorCode::StorageFull, 100);
    Tap("FancyConfirmWelcomeBackDialog/cancelButton");
    Play(0.5);
    Tap("FancyConfirmDialog/acceptButton");
    ASSERT_TRUE(PlayUntil([this] { return IsShown("ConfirmDialog"); }));
    faults.Recover("UpdateUserData");
    Tap("ConfirmDialog/acceptButton");
    WaitUntilReady();
    ExpectOfferAgain();
    EXPECT_EQ(Held(), 100);
    ExpectGoldToPayTheOffer();
}

// Back from the background while the offer stands, a few seconds later: it stays the one offer, and a video pays it
// once.
TEST_F(WelcomeBackTest, StaysOneOfferAcrossAVisitToTheBackground)
{
    Engine::Current().SetPaused(true);
    Frames(2);
    Time::ShiftCalendar(3);
    Engine::Current().SetPaused(false);
    Frames(3);
    Play(1);
    ExpectTheVideoToPayTheOfferOnce();
}

// Back 16 minutes later while the offer stands, from the background or from a sleep with the game in view: the time
// since is paid, and the offer on screen stays the one offer, which pays what it says.
TEST_F(WelcomeBackTest, AReturnWhileTheOfferStandsLeavesItAsShown)
{
    const std::string promised = TextOf("FancyConfirmWelcomeBackDialog/watchAdBtnPoints");
    const WelcomeBackModel kept = *UserManager::instance().Store(&UserModel::welcomeBackOffer);
    for (const bool asleep : {false, true})
    {
        SCOPED_TRACE(asleep ? "asleep" : "in the background");
        const BigInteger before = Held("Points");
        if (asleep)
            Play(16 * 60, 16 * 60);
        else
        {
            Engine::Current().SetPaused(true);
            Play(16 * 60, 1);
            Engine::Current().SetPaused(false);
            Frames(3);
        }
        Play(1);
        EXPECT_GT(Held("Points"), before);
        EXPECT_EQ(TextOf("FancyConfirmWelcomeBackDialog/watchAdBtnPoints"), promised);
        EXPECT_EQ(IdleManager::instance().offlineAdBonusPoints, videoBonus);
        EXPECT_EQ(UserManager::instance().Store(&UserModel::welcomeBackOffer)->points, kept.points);
    }
    ExpectTheVideoToPayTheOfferOnce();
}

// Neither the question of Gold turned down, nor the way to the shop for too little Gold, ends the offer: each comes
// back to it, the shop once the player turns from it, with the Gold bought there; a kill in the shop keeps it too.
TEST_F(WelcomeBackTest, AnsweringAroundTheGoldComesBackToTheOffer)
{
    Tap("FancyConfirmWelcomeBackDialog/cancelButton");
    Play(0.5);
    Tap("FancyConfirmDialog/cancelButton");
    ExpectOfferAgain();
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 0);
    for (const char* back : {"FancyConfirmDialog/cancelButton", "shopNav/button"})
    {
        SCOPED_TRACE(back);
        Play(0.5);
        Tap("FancyConfirmWelcomeBackDialog/cancelButton");
        Play(0.5);
        if (std::string_view(back) == "shopNav/button")
        {
            Tap("FancyConfirmDialog/acceptButton");
            Play(1);
            EXPECT_EQ(DialogGrid::instance->GetSelectedIndex(), MainPage::SHOP);
            EXPECT_FALSE(IsShown("FancyConfirmWelcomeBackDialog"));
            Kill();
            Launch();
            ExpectOfferAgain();
            ResourceManager::instance().SetResource(ResourceType::PREMIUM, 0);
            Play(0.5);
            Tap("FancyConfirmWelcomeBackDialog/cancelButton");
            Play(0.5);
            Tap("FancyConfirmDialog/acceptButton");
            Play(1);
            ResourceManager::instance().SetResource(ResourceType::PREMIUM, 100);
            Play(1);
            EXPECT_FALSE(IsShown("FancyConfirmWelcomeBackDialog"));
            Tap("lobbiesNav/button");
        }
        else
            Tap(back);
        ExpectOfferAgain();
    }
    ExpectGoldToPayTheOffer();
}

// The Gold spent on the offer is saved at once: a kill right after it neither gives the Gold back nor offers again.
TEST_F(WelcomeBackTest, GoldSpentOnTheOfferIsSavedAtOnce)
{
    Tap("FancyConfirmWelcomeBackDialog/cancelButton");
    Play(0.5);
    Tap("FancyConfirmDialog/acceptButton");
    const BigInteger paid = Held("Points");
    const BigInteger gold = Held();
    ASSERT_LT(gold, 100);
    PlayUntil([] { return !SessionManager::instance().savingUser(); });
    Kill();
    Launch();
    Play(2);
    EXPECT_FALSE(IsShown("FancyConfirmWelcomeBackDialog"));
    EXPECT_EQ(Held(), gold);
    EXPECT_GE(Held("Points"), paid);
}

class AdsScreens : public LayoutTest
{
public:
    // No item of the top bar covers another.
    void ExpectTopBarClear() const
    {
        std::vector<std::pair<std::string, Widget>> shown;
        for (const char* name :
             {"pointsLabel", "staffersContainer", "premiumContainer", "buyAmountContainer", "AdButton", "topBarLogo"})
            if (IsShown(name))
                shown.emplace_back(name, Find(name));
        ASSERT_GE(shown.size(), 3u);
        for (auto one = shown.begin(); one != shown.end(); ++one)
            for (auto other = std::next(one); other != shown.end(); ++other)
            {
                const Vector2 apart = one->second.stagePosition() - other->second.stagePosition();
                const Vector2 room = (one->second.size() + other->second.size()) * 0.5f;
                EXPECT_TRUE(std::abs(apart.x) >= room.x || std::abs(apart.y) >= room.y)
                    << one->first << " covers " << other->first;
            }
        // Nor does a figure spill out of its counter.
        for (const char* name : {"pointsLabel", "staffersLabel", "premiumLabel", "buyAmountLabel"})
            if (IsShown(name))
                EXPECT_LE(Find(name).Get<float>("paintedWidth"), Find(name).size().x + 1) << name;
    }
};
INSTANTIATE_IN_BOTH_LAYOUTS(AdsScreens);

TEST_P(AdsScreens, FillingTheTimeLine)
{
    LaunchPastOpening();
    Tap("AdButton");
    const AdButtonDialog& dialog = *Scene::FindComponent<AdButtonDialog>();
    for (int video = 1; video <= AdManager::instance().GetMaxStackableAds(); ++video)
    {
        Tap("AdButtonDialog/watchBtn");
        ASSERT_TRUE(PlayUntil([&] { return IsShown("LocalCommercial"); }, 2));
        if (video == 1)
            Screenshot("ad-commercial");
        ASSERT_TRUE(PlayUntil([&] { return !IsShown("LocalCommercial"); }, 10));
        // The video is ticked off as soon as it ends.
        Play(1);
        ASSERT_EQ(AdManager::GetStackedAdsCount(), video);
        EXPECT_TRUE(dialog.adsList[video - 1]->playIcon.IsActive()) << video;
        if (video == 1)
            Screenshot("ad-time-line");
    }
    EXPECT_TRUE(IsShown("maxedOutContainer"));
    EXPECT_FALSE(Find("watchBtn").As<Button>().IsInteractable());
    // A full day on air: the greyed button says when the next day can be booked, which is in its last hour.
    EXPECT_EQ(TextOf("AdButtonDialog/watchLabel"), "Next ad in 22h 59m");
    Screenshot("ad-maxed-out");
    const int grace = AdManager::instance().Settings().stackableAdsGracePeriod;
    TimeManager::instance().SetServerTime(ServerTime() +
                                          AdManager::instance().GetBonusTimeRemaining(AdType::Stackable) - grace + 1);
    Play(1);
    EXPECT_TRUE(Find("watchBtn").As<Button>().IsInteractable());
    EXPECT_EQ(TextOf("AdButtonDialog/watchLabel"), "Watch an ad");
}

// Every Gold that a video pays is named in the dialog where it was watched, and flies into the purse: a thank-you beside
// the hours that the video bought, and the bonus of a full day in the view that the full day shows.
TEST_P(AdsScreens, TheDialogNamesEveryGoldThatAVideoPays)
{
    LaunchPastOpening();
    const AdsConfig& settings = AdManager::instance().Settings();
    ASSERT_TRUE(settings.stackableAdsReward);
    const BigInteger bonus = *settings.stackableAdsReward->Amount("resourceAmount");
    Tap("AdButton");
    for (int video = 1; video <= settings.maxStackableAds; ++video)
    {
        const BigInteger before = Held();
        Tap("AdButtonDialog/watchBtn");
        ASSERT_TRUE(PlayUntil([&] { return IsShown("LocalCommercial"); }, 2));
        ASSERT_TRUE(PlayUntil([&] { return !IsShown("LocalCommercial"); }, 10));
        Frames(2);
        const BigInteger paid = Held() - before;
        const RewardConfig& thanks = settings.engagementRewards.at(static_cast<std::size_t>(video - 1));
        const BigInteger thanked = *thanks.Amount("resourceAmount");
        if (thanked > 0)
            EXPECT_THAT(TextOf("AdButtonDialog/infoLabel"),
                        testing::HasSubstr("thank-you of <b>" + RewardHelper::LocalizeReward(thanks) + "</b>"))
                << video;
        else
            EXPECT_THAT(TextOf("AdButtonDialog/infoLabel"), testing::Not(testing::HasSubstr("thank-you"))) << video;
        if (paid > 0)
            EXPECT_THAT(FlyUps(), testing::Contains("+" + BigIntegerUtil::Abbreviate(paid))) << video;
        EXPECT_EQ(paid, thanked + (video == settings.maxStackableAds ? bonus : 0)) << video;
        Play(1);
        if (video == 1)
            Screenshot("ad-thanks");
    }
    EXPECT_THAT(
        TextOf("AdButtonDialog/maxedOutLabel"),
        testing::HasSubstr("bonus of <b>" + RewardHelper::LocalizeReward(*settings.stackableAdsReward) + "</b>"));
    EXPECT_TRUE(IsShown("AdButtonDialog/maxedOutLabel"));
    Screenshot("ad-maxed-out-paid");
}

// A video closed early pays nothing, and the welcome back comes again with its Gold choice.
TEST_P(AdsScreens, AVideoClosedEarlyBringsTheWelcomeBackAgain)
{
    LaunchPastOpening();
    GameplayStatManager::instance().ModifyGameplayStatBase("staffers", 1000);
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 1000);
    IdleManager::instance().SetLastIdleTime(ServerTime() - 7200);
    IdleManager::instance().ProcessOffline();
    IdleManager::instance().Pause();
    Play(1);
    const BigInteger before = Held("Points");
    Tap("FancyConfirmWelcomeBackDialog/acceptButton");
    ASSERT_TRUE(PlayUntil([this] { return IsShown("LocalCommercial"); }, 2));
    Tap("LocalCommercial/closeButton");
    Play(1);
    EXPECT_EQ(Held("Points"), before);
    ASSERT_TRUE(IsShown("FancyConfirmWelcomeBackDialog"));
    Screenshot("welcome-back-again");
    Tap("FancyConfirmWelcomeBackDialog/cancelButton");
    Tap("FancyConfirmDialog/acceptButton");
    Play(1);
    EXPECT_GT(Held("Points"), before);
    EXPECT_LT(Held(ResourceType::PREMIUM), 1000);
}

TEST_P(AdsScreens, AVideoRaisesTheWelcomeBack)
{
    LaunchPastOpening();
    // Figures as long as they come, so that the top bar shows each of its items at its widest.
    const BigInteger longest(std::string(300, '9'));
    GameplayStatManager::instance().ModifyGameplayStatBase("staffers", longest);
    ResourceManager::instance().SetResource(ResourceType::POINTS, longest);
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, longest);
    const BigInteger before = Held("Points");
    IdleManager::instance().SetLastIdleTime(ServerTime() - 7200);
    IdleManager::instance().ProcessOffline();
    IdleManager::instance().Pause();
    const BigInteger earned = Held("Points") - before;
    Play(1);
    Screenshot("welcome-back-offer");
    ExpectTopBarClear();

    Tap("FancyConfirmWelcomeBackDialog/acceptButton");
    PlayUntil([&] { return Held("Points") > before + earned; });
    EXPECT_EQ(Held("Points") - before, earned + earned / AdManager::instance().config->welcomeBackAdDivisor);
    // A phone shows the staffers on the upgrades page only. Past the named sizes figures are written as powers.
    PressBack();
    Tap("upgradesNav");
    for (const int digits : {7, 300, 2000})
    {
        const BigInteger figure(std::string(digits, '9'));
        GameplayStatManager::instance().ModifyGameplayStatBase(
            "staffers", figure - GameplayStatManager::instance().GetGameplayStatValue("staffers"));
        ResourceManager::instance().SetResource(ResourceType::POINTS, figure);
        ResourceManager::instance().SetResource(ResourceType::PREMIUM, figure);
        Play(1);
        ExpectTopBarClear();
    }
}

TEST_P(AdsScreens, AnOfferFromTheCandidatesScreen)
{
    SetContent("data/config/ads.json", ADS);
    LaunchPastOpening();
    AdManager::instance().config->adHocAdsEnabled = true;
    InvestmentManager::instance().SetInvestmentAmount(FLOOR, 1);
    Tap("candidateNav/button");
    Play(1);
    Random::Script({0, 0});
    Tap("adHocAdsButton");
    Play(1);
    Screenshot("ad-hoc-offer");
    Tap("FancyConfirmDialog/acceptButton");
    Play(6, 0.1);
    Tap("FancyAlertDialog/closeButton");
    Play(1);
    EXPECT_TRUE(AdManager::instance().IsBonusActive(AdType::AdHoc));
    Screenshot("ad-hoc-running");
}

TEST_P(AdsScreens, PollsPayGold)
{
    LaunchPastOpening();
    Tap("OfferWallButton");
    Tap("poll_polls/noButton");
    // Each answer pays as it is given, in sight of the counter.
    ASSERT_TRUE(PlayUntil([&] { return Held() == 3; }, 1));
    Play(1);
    EXPECT_EQ(TextOf("premiumLabel"), "3");
    // The questions are set alike, whichever is the longest.
    std::set<float> sizes;
    for (const char* poll : {"poll_pie", "poll_dog", "poll_polls"})
        sizes.insert(Find(poll).Get<float>("shownSize"));
    EXPECT_EQ(sizes.size(), 1U) << testing::PrintToString(sizes);
    Screenshot("offer-wall");
    Tap("poll_dog/yesButton");
    ASSERT_TRUE(PlayUntil([&] { return Held() == 5; }, 1));
    Tap("LocalOfferWall/closeButton");
    Play(0.1);
    // The narrator names all that the wall paid, once, so it does not fly up again.
    EXPECT_EQ(TextOf("FancyAlertDialog/alertMessage"),
              Localize("AlertMessage_OfferWallCreditComplete", {{"premiumCount", "5"}}));
    EXPECT_THAT(FlyUps(), testing::Not(testing::Contains("+5")));
    Screenshot("offer-wall-paid");
    Tap("FancyAlertDialog/closeButton");
    Play(1);
    EXPECT_FALSE(IsShown("FancyAlertDialog"));
    EXPECT_EQ(Held(), 5);
}

// The network cannot tell whether a late credit is coming, so every close with nothing paid says so; the narrator
// stands in front at once, so the tap that closes her is not taken for a tap on the game.
TEST_P(AdsScreens, ClosingThePollsTellsOfTheWaitInFrontOfTheGame)
{
    LaunchPastOpening();
    Tap("OfferWallButton");
    Tap("LocalOfferWall/closeButton");
    Play(0.1);
    EXPECT_EQ(TextOf("FancyAlertDialog/alertMessage"), Localize("AlertMessage_OfferWallCreditDelay"));
    EXPECT_FALSE(CanTap(Find("AdButton"))) << "The game lies under the narrator.";
    Screenshot("offer-wall-closed");
    Tap("FancyAlertDialog/closeButton");
    Tap("AdButton");
    Play(1);
    EXPECT_TRUE(IsShown("AdButtonDialog"));
}
}
