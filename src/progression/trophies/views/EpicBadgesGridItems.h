#pragma once

#include "progression/trophies/TrophyEntry.h"
#include "ui/widgets/IconAndLabelBehaviour.h"
#include "ui/widgets/ProgressBarBehaviour.h"

namespace landslide
{
// The next milestone, and how far off it is.
class EpicBadgesMilestoneGridItem : public IconAndLabelBehaviour
{
public:
    void Populate(std::shared_ptr<TrophyEntry> entry);
    void OnEpicBadgesInfoClick();

    Ref<ProgressBarBehaviour> progressBar;

private:
    void Bind(Binder& binder) override;
    void PopulateProgressBar(std::shared_ptr<const TrophyEntry> entry);
};

// One stop on the track of all milestones.
class EpicBadgesProgressGridItem : public IconAndLabelBehaviour
{
public:
    void Populate(const Dictionary* objective, const RewardConfig* reward, int tier, bool isMilestoneReached);

    Color filledColor;
    Label rewardLabel;

private:
    void Bind(Binder& binder) override;
};
}
