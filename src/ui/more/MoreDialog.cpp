/*
 * Runs the page that gathers retirement, ascension, cloud saving, platform services and developer
 * tools. Awake settles which buttons the platform, the environment and the game mode allow;
 * LateUpdate then redraws the changing parts at a fixed interval once the game is ready. Click
 * handlers open dialogs or call the managers. A cloud save is tracked by one flag: the click sets
 * it, the save button stays disabled while it is set, and the save callback clears it.
 */
#include "ui/more/MoreDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/config/EnvironmentManager.h"
#include "core/lifecycle/GameManager.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeUtil.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStat.h"
#include "economy/stats/GameplayStatManager.h"
#include "economy/stats/StatConstants.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "politics/endorsements/EndorsementManager.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/ascension/views/AscensionDialogs.h"
#include "progression/retirement/RetirementManager.h"
#include "progression/retirement/views/RetirementDialog.h"
#include "session/SessionManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/platform/PlatformBindings.h"
#include "session/platform/PlatformUtil.h"
#include "session/publisher/BrimwellManager.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/help/GameHelpDialog.h"

namespace landslide
{
namespace
{
std::string Shown(const BigInteger& amount)
{
    return BigIntegerUtil::Abbreviate(amount);
}

// To the hundredth, as the upgrades that raise it put it: a follower is often worth a fraction of a percent more.
std::string PerFollower()
{
    // The stat is a numerator over the shared stat denominator, so it has to become a percentage
    // before it can be shown.
    const BigInteger each = GameplayStatManager::instance().GetGameplayStatValue(
        StatConstants::STAT_INVESTMENT_BONUS_FROM_PRESTIGE_PERCENT);
    return StringUtil::FormatDecimal(
        BigIntegerUtil::CalculatePercent(each, GameManager::GetDefaultGameStatDenominator(), 2));
}

std::string IncomeBonusAfterRetiring(const BigInteger& followers)
{
    return RetirementManager::ShowIncomeBonus(RetirementManager::GetIncomeBonusHundredthsAfterRetiring(followers));
}

// The followers held are re-rated with the new ones, so the sum that the card shows afterwards is named too.
std::string DescribeRetirement(bool possible, const BigInteger& owned)
{
    const RetirementManager& retirement = RetirementManager::instance();
    const BigInteger& bank = retirement.prestigeInBank;
    const BigInteger& minimum = retirement.GetPrestigeRedDotMinium();
    if (possible)
    {
        // With 50 in the bank and none owned, the text names the bonus of those 50. With 200
        // already owned it also gives the total for 250. An empty bank has its own text, as there
        // is nothing new to gain.
        const char* key = bank.IsZero() ? "RetireNoNewFollowers_influencer"
                          : owned > 0   ? "RetireBonusInAll_influencer"
                                        : "RetireBonus_influencer";
        const std::string text =
            Localize(key, {{"prestige", Shown(bank)},
                           {"bonus", IncomeBonusAfterRetiring(bank)},
                           {"total", IncomeBonusAfterRetiring(owned + bank)},
                           {"points", std::to_string(EndorsementManager::instance().potentialPoints)}});
        const std::string fall = RetirementDialog::DescribeIncomeFall(owned, bank);
        return fall.empty() ? text : text + " " + fall;
    }
    if (bank.IsZero())
        return Localize("PrestigeFirstFollower", {{"progressLeft", Shown(retirement.GetProgressToFirstPrestige())},
                                                  {"required", Shown(minimum)}});
    // This far down nothing is owned and the bank is below the minimum, so the difference is above
    // zero: a minimum of 100 with 30 in the bank leaves 70 to earn.
    return Localize("PrestigeFirstRetirement", {{"progress", Shown(bank)}, {"required", Shown(minimum - bank)}});
}
}

void MoreDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, m_prestigeCount, m_prestigeBonus, m_prestigePerBonus, m_retireBonus, m_retireButton,
               m_ascensionContainer, m_ascendInfo, m_ascendButton, m_trophiesButton, m_eventAchievementsButton,
               m_cloudSaveButton, m_cloudSaveText, m_brimwellButton, m_gameStatsButton, m_gameTimeText,
               m_resetGameButton, m_iosGameCenterButton, m_googleGameCenterButton, m_googleGameCenterText,
               m_gameCenterAchievementsButton);
    BIND_HANDLERS(binder, &MoreDialog::OnRetireInfo, &MoreDialog::OnAscensionInfo, &MoreDialog::OnRetireButtonClick,
                  &MoreDialog::OnAscendButtonClick, &MoreDialog::OnCloudSaveButtonClick,
                  &MoreDialog::OnBrimwellButtonClick, &MoreDialog::OnGameCenterButtonClick,
                  &MoreDialog::OnGameCenterAchievementsClick, &MoreDialog::OnResetButtonClick);
}

void MoreDialog::Awake()
{
    BaseDialog::Awake();
    // Trophies and event achievements exclude each other: one of the two buttons shows, depending
    // on whether an event is being played.
    m_trophiesButton.SetActive(!GameManager::InEvent());
    m_eventAchievementsButton.SetActive(GameManager::InEvent());
    m_brimwellButton.SetActive(!PlatformUtil::isWeb());
    m_gameStatsButton.SetActive(EnvironmentManager::instance().developmentMode());
    m_resetGameButton.SetActive(EnvironmentManager::instance().developmentMode());
    m_iosGameCenterButton.SetActive(PlatformUtil::isIPhone() && !PlatformBindings::IsUserGCConnected());
    m_googleGameCenterButton.SetActive(PlatformUtil::isAndroid());
    RefreshAchievementsButton();
}

// After the pager's, which draws a page that comes into view in this frame.
void MoreDialog::LateUpdate()
{
    // Readiness is tested first, so frames before the game is ready do not use up a refresh
    // interval.
    if (!GameManager::IsReady() || !IsRefreshDue(m_lastUpdateTime, UPDATE_INTERVAL))
        return;
    RefreshCloudSave();
    RefreshGameTime();
    RefreshRetirement();
    RefreshAscension();
    RefreshAchievementsButton();
}

void MoreDialog::RefreshCloudSave()
{
    const bool loggedIn = PlayFabManager::instance().IsClientLoggedIn();
    const float sinceSave = SessionManager::instance().GetTimeSinceLastSave();
    // At 9.5 since the last save the button is still disabled, at exactly 10 it can be pressed,
    // provided the player is logged in and no save is under way.
    m_cloudSaveButton.SetInteractable(loggedIn && !saving && sinceSave >= SAVE_COOLDOWN);
    // Not being logged in takes precedence over a save under way.
    if (!loggedIn || saving)
        m_cloudSaveText.SetText(Localize(loggedIn ? "CloudSaveButton_Saving" : "CloudSaveButton_NotLoggedIn"));
    else
        m_cloudSaveText.SetText(
            Localize("CloudSaveButton_LastSave", {{"time", TimeUtil::FormatTime(Saturate(sinceSave), 2)}}));
}

void MoreDialog::RefreshGameTime()
{
    // Awake shows this button in development mode only, so its state also tells whether the play
    // time is wanted.
    if (!m_gameStatsButton.IsActive())
        return;
    const BigInteger seconds = UserManager::instance().GetSavedStatGameValue(StatConstants::STAT_GAME_TIME);
    // The counter is a big integer and is capped to the int range before formatting.
    m_gameTimeText.SetText("<font=RobotoBlack>" + TimeUtil::FormatTime(SaturatedInt(seconds), 3) + "</font>");
}

void MoreDialog::RefreshRetirement()
{
    const RetirementManager& retirement = RetirementManager::instance();
    const BigInteger owned = ResourceManager::instance().GetResource(ResourceType::PRESTIGE);
    const std::string bonus = RetirementManager::ShowIncomeBonus(RetirementManager::GetIncomeBonusHundredths(owned));
    // Whoever holds followers may retire even with an empty bank; only the first retirement has to
    // reach the minimum. With none owned and a minimum of 100, a bank of 99 is refused and 100 is
    // enough.
    const bool possible = !owned.IsZero() || retirement.prestigeInBank >= retirement.GetPrestigeRedDotMinium();
    m_prestigeCount.SetText(Localize("PrestigeCount", {{"prestige", Shown(owned)}}));
    m_prestigeBonus.SetText(Localize("PrestigeBonus", {{"bonus", bonus}}));
    // Before the first follower too, so that followers never look worthless.
    m_prestigePerBonus.SetText(Localize("PrestigePerBonus", {{"bonus", PerFollower()}}));
    m_retireBonus.SetText(DescribeRetirement(possible, owned));
    m_retireButton.SetInteractable(possible);
    // It still opens the dialog, which says why.
    m_retireButton.Set("dimmed", possible && retirement.RetiringPaysNothing());
}

void MoreDialog::RefreshAscension()
{
    const AscensionManager& ascension = AscensionManager::instance();
    m_ascensionContainer.SetActive(ascension.IsEnabled());
    // A hidden parent ends the refresh here too, so the texts below can be out of date until the
    // first refresh after the card comes into view.
    if (!m_ascensionContainer.IsActiveInHierarchy())
        return;
    const std::string level = StringUtil::AddCommasAtThousands(ascension.GetRequiredMaxProgressionLevelToAscend());
    m_ascendInfo.SetText(
        Localize(ascension.CanAscend() ? "AscendInfo_Eligible" : "AscendInfo_Ineligible", {{"requiredLevel", level}}));
    m_ascendButton.SetInteractable(ascension.CanAscend());
}

// The games service's button names what a tap on it will do: start recording achievements, or stop.
void MoreDialog::RefreshAchievementsButton()
{
    const bool connected = PlatformBindings::IsUserGCConnected();
    m_gameCenterAchievementsButton.SetActive(PlatformUtil::isAndroid() && connected);
    // The caption is set on every platform, though Awake shows its button on Android only.
    m_googleGameCenterText.SetText(Localize(connected ? "more_game_center_stop" : "more_game_center"));
}

void MoreDialog::OnRetireInfo()
{
    // The second argument turns the first-time mode off, so the player can go on to other help
    // pages.
    DialogManager::Open<GameHelpDialog>("retirement", false);
}

void MoreDialog::OnAscensionInfo()
{
    DialogManager::Open<GameHelpDialog>("ascension", false);
}

void MoreDialog::OnRetireButtonClick()
{
    // The dialog is requested before the tutorial is tried; the other way round, the tutorial
    // would be triggered with no retirement dialog asked for yet.
    DialogManager::instance().StackDialog<RetirementDialog>();
    TutorialManager::instance().TryTriggerTutorial("ftue_retirement");
}

void MoreDialog::OnAscendButtonClick()
{
    DialogManager::instance().StackDialog<AscensionDialog>();
    TutorialManager::instance().TryTriggerTutorial("ftue_ascension");
}

void MoreDialog::OnCloudSaveButtonClick()
{
    if (saving)
        return;
    // The button's state can be a whole interval old, so the login is checked again, and the
    // player is told why nothing is saved.
    if (!PlayFabManager::instance().IsClientLoggedIn())
    {
        DialogHelper::DisplayAlert("CloudSave_NotLoggedIn");
        return;
    }
    // Set before the save is requested: if the callback came at once, setting the flag afterwards
    // would leave it on for good.
    saving = true;
    // Shows the saving state right away instead of at the next timed refresh.
    RefreshCloudSave();
    SessionManager::instance().SaveUserImmediately({this, &MoreDialog::OnUserSaved});
}

void MoreDialog::OnBrimwellButtonClick()
{
    // A click that starts the tutorial does not open the registration box as well.
    if (!TutorialManager::instance().TryTriggerTutorial("ftue_brimwell"))
        BrimwellManager::instance().ShowRegistrationBox();
}

void MoreDialog::OnGameCenterButtonClick()
{
    // Signing out needs a confirmation and is offered on Android only; elsewhere a connected
    // player's tap just updates the buttons.
    if (!PlatformBindings::IsUserGCConnected())
        PlatformBindings::PresentGameCenterLogin();
    else if (PlatformUtil::isAndroid())
        DialogHelper::DisplayFancyConfirm({.messageText = Localize("AndroidGameCenterLogout"),
                                           .acceptButtonText = Localize("ConfirmButton_GameCenterLogout"),
                                           .acceptButtonCallback = {this, &MoreDialog::SignOutOfGameCenter}});
    // Hidden after a tap whatever became of the login; of the methods here only Awake can show it
    // again.
    m_iosGameCenterButton.SetActive(false);
    // The login or the confirmation may still be open at this point, in which case the timed
    // refresh picks up the outcome.
    RefreshAchievementsButton();
}

void MoreDialog::OnGameCenterAchievementsClick()
{
    PlatformBindings::ShowGameCenterAchievements();
}

void MoreDialog::OnResetButtonClick()
{
    // The click itself resets nothing; ResetGame runs only when the player accepts.
    DialogHelper::DisplayConfirm({.titleText = Localize("ResetGame"),
                                  .messageText = Localize("ResetGameConfirmation"),
                                  .acceptButtonCallback = {this, &MoreDialog::ResetGame}});
}

void MoreDialog::SignOutOfGameCenter()
{
    PlatformBindings::SignOutOfGameCenter();
    RefreshAchievementsButton();
}

void MoreDialog::ResetGame()
{
    // Controls are disabled before the reset begins, so that no other button can act on the user
    // being reset.
    DisableAllSelectableComponents(true, true);
    SessionManager::instance().ResetUser();
}
}
