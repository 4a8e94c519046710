/*
 * Declares the epic badge dialog, whose widgets are attached in Bind and filled in Populate, and
 * the feature button that opens it.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
class TrophyEntry;
struct UserEventScheduleConfig;

// The badges that the live events have earned for the main game, and the milestones that bring more.
class EpicBadgesDialog : public BaseDialog
{
public:
    // The origin is used only for the impression event, which is not sent when there is no epic
    // badge trophy.
    void Populate(std::string_view trackingOrigin);
    void OnShowLastEventClick();
    void OnCurrentEventClicked();

    Widget inventoryLayout;
    Template inventoryGridItemTemplate;
    Widget milestoneLayout;
    Template milestoneGridItemTemplate;
    Widget currentEventTab;
    Label progressInfo;
    Widget progressLayout;
    Template progressGridItemTemplate;
    Image currentEventIcon;
    Image pastEventIcon;
    Widget pastEventTab;

private:
    void Bind(Binder& binder) override;

    void PopulateInventoryPanel();
    void PopulateMilestonePanel();
    void PopulateProgressPanel();
    void PopulateEventTabs();
    void TrackImpression(std::string_view origin) const;
    // Accepts null, which just closes the dialog.
    void LeaveFor(const UserEventScheduleConfig* schedule);

    // Null until Populate finds an epic badge trophy; the milestone and progress panels are built
    // only after that.
    std::shared_ptr<TrophyEntry> m_epicBadgeTrophy;
};

class EpicBadgesButton : public BaseFeatureButton
{
public:
    void Refresh() override;
    void OnClick() override;
};
}
