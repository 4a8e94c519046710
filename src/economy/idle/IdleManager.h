#pragma once

#include "bignum/BigInteger.h"
#include "core/config/SavedRanges.h"
#include "core/lifecycle/FeatureManager.h"
#include "economy/idle/CalendarStretch.h"
#include "economy/idle/OfflineActions.h"
#include "economy/idle/WelcomeBackModel.h"

namespace landslide
{
// Keeps the economy running: frame by frame while the player is here, and all at once for the time away.
class IdleManager : public FeatureManager<IdleManager>
{
public:
    struct Events
    {
        static inline Signal<> OnProcessOfflineExecuted;
    };

    static constexpr int MAX_OFFLINE_BONUS_DURATION = SavedRanges::LONGEST_TIME_AWAY_PAID;
    // No frame takes this long: the machine slept with the game in view.
    static constexpr double LONGEST_FRAME = 300;
    // A device clock less behind than this is not worth a word.
    static constexpr int SLOW_CLOCK_NOTICE = 60;

    // What the staffers have just earned.
    Signal<const BigInteger&> onStaffersClickCallbacks;

    bool paused = false;
    int offlineDialogCooldown = 0;
    // What the two choices of the welcome back would add.
    BigInteger offlineAdBonusPoints;
    BigInteger offlineGoldBonusPoints;
    bool processOfflineNextUpdate = false;
    double lastIdleProcessTime = 0;

    Task Initialize();
    Task PreSwitchMode() = delete;
    Task SwitchMode() { return Reset(); }

    void Pause();
    void Unpause();

    // No replay of time away is due: whatever is granted from now on runs only from now on.
    bool HasPaidTimeAway() const;

    void ProcessIdle();
    void ProcessOffline();
    BigInteger ProcessOfflineChunk(int seconds);
    OfflineActions GenerateOfflineActions(std::int64_t lastIdleTime, std::int64_t offlineEndTime) const;
    void ProcessTimeWarp(int seconds, bool displayDialog);
    // The spells of a prize granted after the replays of the time away, each with the stretch that it was dated to run:
    // what they would have added to the time away within them. The time away noted for the prize is paid once.
    BigInteger PayPrizeForTimeAway(const StringMap<CalendarStretch>& spellWindows);
    void ForgetTimeAwayBeforePrize();

    std::int64_t GetLastIdleTime(std::int64_t defaultValue = 0) const;
    void SetLastIdleTime(std::int64_t value);
    void ModifyGameTimeSavedStat(int seconds);

    // Forecasts change nothing, and count a floor that is collected by tap as if it were automated.
    BigInteger CalculateTimeWarpPoints(int seconds) const;
    BigInteger CalculateProduction(std::string_view investmentName, int seconds) const;
    BigInteger CalculateStaffersBonus(int seconds) const;
    // What a warp pays at once: the automated floors and the staffers.
    BigInteger CalculateUnattendedPoints(int seconds) const;
    // What a warp leaves on the floors collected by tap for the tap; one that is full already takes no more.
    BigInteger CalculatePointsLeftForTap(int seconds) const;
    // What the floors collected by tap hold now.
    BigInteger PointsWaitingForTap() const;
    bool IsTimeWarpPaidAtOnce(int seconds) const;
    // The ending of the keys of a warp's quote: "UpTo" when it leaves some for a tap, "Full" when full floors hold
    // theirs, either followed by "NothingNow" when nothing is paid at once, and none when all of it is.
    std::string TimeWarpQuoteKind(int seconds) const;
    // Without a tap; -1 beyond the horizon for notifications.
    int SecondsToProduceAmount(const BigInteger& amount) const;

    void OfferWelcomeBackBonus(const BigInteger& total, int seconds, const BigInteger& adPercent,
                               const BigInteger& goldPercent);
    // The welcome back offers more and is not yet answered: on screen, or away for a video or a visit to the shop.
    bool IsWelcomeBackStanding() const { return bool(m_standingOffer); }
    void TriggerOfflineAdBonusFlow();
    void TriggerBuyMultiplierWithGoldFlow();
    void ProcessOfflineAdBonus();
    void OnProcessOfflineComplete();

private:
    void Awake() override;
    void Update() override;
    void ClearRunState() override;

    bool IsCatchUpDue(double gap);
    void CatchUpBeforeTheFrame();
    void CatchUp();
    void PayUpToBonusEnds();
    void TickUntil(double realTime, std::int64_t serverTime);
    void PayStaffersForWholeSeconds(std::int64_t now);
    int SecondsPassedOnTheMachine() const;
    BigInteger ReplayTimeAway(std::int64_t from, int seconds);
    void NoteTimeAwayBeforePrize(std::int64_t from, std::int64_t until);
    BigInteger PayCutAtBonusEnds(std::int64_t from, std::int64_t end,
                                 const std::function<BigInteger(std::int64_t)>& payUntil);
    void TellOfSlowDeviceClock();
    void GreetPlayer(BigInteger total, int seconds);
    void OfferKeptWelcomeBack();
    WelcomeBackModel TakeKeptWelcomeBack();
    static WelcomeBackModel* KeptWelcomeBack();
    void BuyOfflineGoldBonus();
    void OfferStandingWelcomeBackAgain();
    void EndWelcomeBack();
    void OnShopDetour(bool wentToShop);
    Task OfferAgainOnReturnFromShop();
    void AnnounceTimeWarp(const BigInteger& total, int seconds) const;

    // Once a launch is enough.
    bool m_toldOfSlowClock = false;
    // The welcome back's offer while it stands unanswered, which makes it again as it was: after a video that did not
    // pay, a question of Gold turned down, or a visit to the shop.
    std::function<void()> m_standingOffer;
    TaskHandle m_shopReturn;
    // The offer kept in the save is an earlier run's until the first welcome back of this one: after it, the offer kept
    // is the one on screen.
    bool m_keptOfferDue = false;
};
}
