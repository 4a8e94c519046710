#pragma once

#include "bignum/BigInteger.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/IconAndLabelBehaviour.h"

namespace landslide
{
struct UserEventScheduleConfig;
struct UserEventTemplateConfig;

// A dialog about one run of an event, with the player's standing in it.
class UserEventDialog : public BaseDialog
{
public:
    Layout eventRewardsGridItemLayout;
    Template eventRewardsGridItemPrefab;

    const UserEventScheduleConfig* eventScheduleConfig = nullptr;
    const UserEventTemplateConfig* eventTemplateConfig = nullptr;

protected:
    void Bind(Binder& binder) override;
    // False when the run or its template is unknown.
    bool ShowSchedule(const UserEventScheduleConfig* scheduleConfig);
    void TrackClick(std::string_view element) const;
};

// In the main game: the event that is on, or the one that ended last.
class UserEventPromoDialog : public UserEventDialog
{
public:
    void Populate(const UserEventScheduleConfig* scheduleConfig);
    void OnGoToEventClick();
    void OnShowLastEventClick();
    void OnCurrentEventClicked();
    void OnDeluxeBadgesClicked();

    Image promoBanner;
    Label promoDescription;
    Widget CurrentEventFrame;
    Widget LastEventFrame;
    Widget CurrentEventTab;
    Widget lastEventTab;
    std::vector<Image> currentEventIcons;
    std::vector<Image> pastEventIcons;
    Button goToEventButton;

private:
    void Bind(Binder& binder) override;
    void Update() override;
    void PopulatePromoPanel();
    static bool HasJoined();
    void TurnTo(const UserEventScheduleConfig* schedule);

    float m_refreshTimer = 0;
    bool m_shownLive = false;
};

// Inside the event: the standing, the track of epic points, and the way home.
class UserEventInfoDialog : public UserEventDialog
{
public:
    void Populate(const UserEventScheduleConfig* scheduleConfig);
    void OnEpicPointsInfoClick() const;
    void OnEventAchievementsClick();
    void OnBackToMainGameClick();

    Label epicPointsHeader;
    Label epicPointsDescription;
    Layout epicPointsProgressGridItemLayout;
    Template epicPointsProgressGridItemPrefab;
    Image currentEventIcon;

private:
    void Bind(Binder& binder) override;
    void PopulateEpicPointsPanel() const;
    // Gives the points awarded so far.
    BigInteger PopulateEpicPointsTrack() const;
};

class EpicPointsProgressGridItem : public IconAndLabelBehaviour
{
public:
    static constexpr const char* FILLED_ICON = "green_circle";
    static constexpr const char* EMPTY_ICON = "gray_circle";
    static constexpr const char* EMPTY_SMALL_ICON = "gray_small_circle";

    void Populate(int requiredLevel, const BigInteger& awardedPoints, bool arePointsAwarded);

    Label awardLabel;
    Image smallIcon;

private:
    void Bind(Binder& binder) override;
};
}
