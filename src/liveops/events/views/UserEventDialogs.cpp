/*
 * Shows one run of an event in two dialogs, a promo in the main game and an info panel inside the
 * event. Both go through ShowSchedule, which stores the run, looks up its template and rebuilds
 * the rewards row; the rest of the panel is filled only when that succeeds. The stored template
 * pointer then tells later calls whether there is anything on show. Handlers close the dialog
 * before they open another or switch the game mode.
 */
#include "liveops/events/views/UserEventDialogs.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/events/views/UserEventRewardsGridItem.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "progression/trophies/views/EpicBadgesDialog.h"
#include "progression/trophies/views/TrophiesDialog.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/help/GameHelpDialog.h"

namespace landslide
{
namespace
{
// False when there is no such event to show.
bool ShowEventIcons(const std::vector<Image>& icons, const UserEventScheduleConfig* schedule)
{
    // Tested before any icon is touched, so a false answer leaves the sprites as they were. The
    // promo dialog uses the answer to show or hide a tab.
    if (!schedule || !UserEventManager::instance().GetTemplateConfig(schedule->templateName))
        return false;
    for (const Image& icon : icons)
        icon.SetSprite(SpriteManager::instance().GetEventIcon(schedule->templateName));
    return true;
}

std::string DescribeNextEpicAward()
{
    const CandidateManager& candidate = CandidateManager::instance();
    const int level = candidate.GetNextEpicResourceAwardLevel();
    // A negative level means that no further award is left, so there is no level or amount to put
    // in the text.
    if (level < 0)
        return Localize("epic_points_desc_complete");
    return Localize("epic_points_desc_next_award",
                    {{"level", StringUtil::AddCommasAtThousands(level)},
                     {"points", BigIntegerUtil::Abbreviate(candidate.GetElectionEpicResource(level))}});
}
}

void UserEventDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, eventRewardsGridItemLayout, eventRewardsGridItemPrefab);
}

bool UserEventDialog::ShowSchedule(const UserEventScheduleConfig* scheduleConfig)
{
    // The run is stored even when its template is unknown. A non-null eventTemplateConfig
    // therefore implies a non-null eventScheduleConfig, but not the other way round, and code that
    // needs both can test the template alone.
    eventScheduleConfig = scheduleConfig;
    eventTemplateConfig =
        scheduleConfig ? UserEventManager::instance().GetTemplateConfig(scheduleConfig->templateName) : nullptr;
    if (!eventTemplateConfig)
        return false;
    SetTitleText(Localize("event_name_" + eventTemplateConfig->name));
    // The same open dialog can be populated again, as Update does when a run ends, and without
    // this the rows would pile up.
    UIUtil::DestroyChildren(eventRewardsGridItemLayout);
    if (auto* row =
            UIUtil::AddChildComponent<UserEventRewardsGridItem>(eventRewardsGridItemLayout, eventRewardsGridItemPrefab))
        row->Populate(*scheduleConfig);
    return true;
}

void UserEventDialog::TrackClick(std::string_view element) const
{
    AnalyticsHelper::TrackNavActionEvent(GetTypeName(), element, eventScheduleConfig ? eventScheduleConfig->name : "",
                                         "clicked");
}

void UserEventPromoDialog::Bind(Binder& binder)
{
    UserEventDialog::Bind(binder);
    BIND_PARTS(binder, promoBanner, promoDescription, CurrentEventFrame, LastEventFrame, CurrentEventTab, lastEventTab,
               currentEventIcons, pastEventIcons, goToEventButton);
    BIND_HANDLERS(binder, &UserEventPromoDialog::OnGoToEventClick, &UserEventPromoDialog::OnShowLastEventClick,
                  &UserEventPromoDialog::OnCurrentEventClicked, &UserEventPromoDialog::OnDeluxeBadgesClicked);
}

void UserEventPromoDialog::Populate(const UserEventScheduleConfig* scheduleConfig)
{
    const UserEventManager& events = UserEventManager::instance();
    // The tabs below are set even when this run can't be shown, so the player can still turn to
    // the other one.
    if (ShowSchedule(scheduleConfig))
        PopulatePromoPanel();
    CurrentEventTab.SetActive(ShowEventIcons(currentEventIcons, events.GetEligibleScheduleConfig()));
    lastEventTab.SetActive(ShowEventIcons(pastEventIcons, events.GetLastExpiredScheduleConfig()));
}

// A run that ends while its window is open shows as finished there, and no longer offers the way in.
void UserEventPromoDialog::Update()
{
    // The template test comes first because it also vouches for the schedule used after it.
    // Populate records the new state in m_shownLive, so a change from live to ended rebuilds the
    // window once and not at every tick.
    if (eventTemplateConfig && Time::Elapsed(m_refreshTimer, 1) &&
        m_shownLive != UserEventManager::instance().IsEventEligible(eventScheduleConfig))
        Populate(eventScheduleConfig);
}

void UserEventPromoDialog::PopulatePromoPanel()
{
    // Keeps what the panel is about to show, for Update to compare with. The text, the frames and
    // the button all follow this one answer, so they can't disagree within a refresh.
    const bool live = m_shownLive = UserEventManager::instance().IsEventEligible(eventScheduleConfig);
    promoBanner.SetSprite(SpriteManager::instance().GetEventPromoBanner(eventTemplateConfig->name));
    promoDescription.SetText(Localize((live ? "event_promo_" : "event_expired_") + eventTemplateConfig->name));
    CurrentEventFrame.SetActive(live);
    LastEventFrame.SetActive(!live);
    goToEventButton.SetActive(live);
    goToEventButton.Set("key", std::string(HasJoined() ? "event_return" : "event_go"));
}

// A candidate chosen in the world is a place in its race.
bool UserEventPromoDialog::HasJoined()
{
    return UserManager::instance().GetSavedStatAllValue("alignment_select_any", GameMode::UserEvent) > 0;
}

void UserEventPromoDialog::OnGoToEventClick()
{
    OnCloseButtonClick();
    // Populate may have been given no run, and the name is read further down. The window has
    // closed by then in either case.
    if (!eventScheduleConfig)
        return Log::Warning("Unable to go to event, no eligible event schedule found.");
    TrackClick("Go To Event");
    GameManager::Run(&GameManager::SwitchModeToUserEvent, eventScheduleConfig->name);
}

void UserEventPromoDialog::OnShowLastEventClick()
{
    TurnTo(UserEventManager::instance().GetLastExpiredScheduleConfig());
}

void UserEventPromoDialog::OnCurrentEventClicked()
{
    TurnTo(UserEventManager::instance().GetEligibleScheduleConfig(false));
}

void UserEventPromoDialog::TurnTo(const UserEventScheduleConfig* schedule)
{
    // The window is replaced and not refilled, so each turn starts from a new dialog. With no run
    // to turn to, the click just closes this one.
    Close();
    if (schedule)
        DialogManager::Open<UserEventPromoDialog>(schedule);
}

void UserEventPromoDialog::OnDeluxeBadgesClicked()
{
    Close();
    DialogManager::Open<EpicBadgesDialog>("FeatureButton");
}

void UserEventInfoDialog::Bind(Binder& binder)
{
    UserEventDialog::Bind(binder);
    BIND_PARTS(binder, epicPointsHeader, epicPointsDescription, epicPointsProgressGridItemLayout,
               epicPointsProgressGridItemPrefab, currentEventIcon);
    BIND_HANDLERS(binder, &UserEventInfoDialog::OnEpicPointsInfoClick, &UserEventInfoDialog::OnEventAchievementsClick,
                  &UserEventInfoDialog::OnBackToMainGameClick);
}

void UserEventInfoDialog::Populate(const UserEventScheduleConfig* scheduleConfig)
{
    if (ShowSchedule(scheduleConfig))
        PopulateEpicPointsPanel();
    // The answer is ignored here: with an unknown run or template the icon simply keeps its
    // sprite.
    ShowEventIcons({currentEventIcon}, scheduleConfig);
}

void UserEventInfoDialog::PopulateEpicPointsPanel() const
{
    epicPointsHeader.SetText(
        Localize("event_epic_points_header",
                 {{"awarded", BigIntegerUtil::Abbreviate(PopulateEpicPointsTrack())},
                  {"total", BigIntegerUtil::Abbreviate(CandidateManager::instance().totalElectionEpicResources)}}));
    epicPointsDescription.SetText(DescribeNextEpicAward());
}

BigInteger UserEventInfoDialog::PopulateEpicPointsTrack() const
{
    UIUtil::DestroyChildren(epicPointsProgressGridItemLayout);
    BigInteger awarded;
    for (const auto& [level, points] : CandidateManager::instance().config->electionEpicResources)
    {
        // The level itself counts as reached, and the lifetime maximum is used, not the current
        // level. With steps of 5 points at level 10, 10 at level 20 and 20 at level 30, a maximum
        // of 20 fills the first two steps and gives 15.
        const bool reached = level <= CandidateManager::GetLifetimeMaxCandidateLevel();
        // Added before the step is created and apart from it, so the total stays right even if
        // AddChildComponent gives null.
        if (reached)
            awarded += points;
        if (auto* step = UIUtil::AddChildComponent<EpicPointsProgressGridItem>(epicPointsProgressGridItemLayout,
                                                                               epicPointsProgressGridItemPrefab))
            step->Populate(level, points, reached);
    }
    return awarded;
}

void UserEventInfoDialog::OnEpicPointsInfoClick() const
{
    DialogManager::Open<GameHelpDialog>("epic_badges");
}

void UserEventInfoDialog::OnEventAchievementsClick()
{
    Close();
    DialogManager::Open<TrophiesDialog>("UserEventAchievement");
}

void UserEventInfoDialog::OnBackToMainGameClick()
{
    OnCloseButtonClick();
    TrackClick("Back To Main Game");
    GameManager::Run(&GameManager::SwitchModeToDefault);
}

void EpicPointsProgressGridItem::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_PARTS(binder, awardLabel, smallIcon);
}

void EpicPointsProgressGridItem::Populate(int requiredLevel, const BigInteger& awardedPoints, bool arePointsAwarded)
{
    SpriteManager& sprites = SpriteManager::instance();
    // Both icons share the filled sprite once the points are awarded, but each has its own empty
    // one. Level 1500 is labelled "1,500".
    SetIconSprite(sprites.GetSpriteByKey(arePointsAwarded ? FILLED_ICON : EMPTY_ICON));
    smallIcon.SetSprite(sprites.GetSpriteByKey(arePointsAwarded ? FILLED_ICON : EMPTY_SMALL_ICON));
    SetLabelText(StringUtil::AddCommasAtThousands(requiredLevel));
    awardLabel.SetText("+" + BigIntegerUtil::Abbreviate(awardedPoints));
}
}
