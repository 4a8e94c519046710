/*
 * Draws the two kinds of milestone item. The first follows a trophy entry: it shows the tier being
 * worked on, what is missing, and a bar whose text is read from the entry. The second shows one
 * fixed tier from the objective and reward handed to it and knows nothing of the entry.
 */
#include "progression/trophies/views/EpicBadgesGridItems.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "rules/objectives/ObjectiveHelper.h"
#include "rules/rewards/RewardHelper.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/help/GameHelpDialog.h"

namespace landslide
{
namespace
{
std::string DescribeMilestone(const TrophyEntry& entry)
{
    // A completed goal has no next tier, so there is no reward or distance to describe.
    if (entry.IsCompleted())
        return Localize("epic_badges_milestone_info_complete");
    const RewardConfig* reward = entry.GetReward(entry.GetCurrentTier());
    return Localize("epic_badges_milestone_info",
                    {{"badges", reward ? RewardHelper::LocalizeRewardAmount(*reward) : ""},
                     {"points", BigIntegerUtil::Abbreviate(entry.required - entry.progress)}});
}

std::string DescribeProgress(const TrophyEntry& entry)
{
    std::string amounts = BigIntegerUtil::Abbreviate(entry.required);
    // While in progress this reads like "120/500"; once completed, only the required amount is
    // left.
    if (!entry.IsCompleted())
        amounts = fmt::format("{}/{}", BigIntegerUtil::Abbreviate(entry.progress), amounts);
    return Localize("epic_badges_milestone_progress", {{"progress", amounts}});
}
}

void EpicBadgesMilestoneGridItem::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_PARTS(binder, progressBar);
    BIND_HANDLERS(binder, &EpicBadgesMilestoneGridItem::OnEpicBadgesInfoClick);
}

void EpicBadgesMilestoneGridItem::Populate(std::shared_ptr<TrophyEntry> entry)
{
    if (!entry)
        return;
    // The mark has to be read before SetIsOld clears it. The dot therefore appears on the first
    // showing after an automatic claim.
    if (entry->isNew)
        UIUtil::SetNotificationDotVisibility(view(), true);
    entry->SetIsOld();
    // Milestone icons count from 1. Work on tier 0 shows icon 1, and a goal completed with five
    // tiers stays at 5 instead of asking for a sixth.
    const int milestone = entry->GetCurrentTier() + (entry->IsCompleted() ? 0 : 1);
    SetIconSprite(SpriteManager::instance().GetEpicBadgeMilestoneIcon(milestone));
    SetLabelText(DescribeMilestone(*entry));
    if (progressBar)
        PopulateProgressBar(std::move(entry));
}

void EpicBadgesMilestoneGridItem::PopulateProgressBar(std::shared_ptr<const TrophyEntry> entry)
{
    // The formatter shares ownership of the entry, so the entry lives as long as the bar may ask
    // for its text, and each call reads the progress afresh.
    progressBar->textFormatter = [entry](const ProgressBarBehaviour&) { return DescribeProgress(*entry); };
    // The bar runs on percent, so the big integers never have to fit its range: a quarter of the
    // required amount fills it to 25.
    progressBar->SetMaxValue(100);
    progressBar->SetCurrentValue(
        entry->IsCompleted() ? 100 : BigIntegerUtil::CalculatePercent(entry->progress, entry->required, 2));
}

void EpicBadgesMilestoneGridItem::OnEpicBadgesInfoClick()
{
    DialogManager::Open<GameHelpDialog>("epic_badges", false);
}

void EpicBadgesProgressGridItem::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_PARTS(binder, rewardLabel);
    BIND_VALUES(binder, filledColor);
}

void EpicBadgesProgressGridItem::Populate(const Dictionary* objective, const RewardConfig* reward, int tier,
                                          bool isMilestoneReached)
{
    SpriteManager& sprites = SpriteManager::instance();
    // Tiers count from 0 and icons from 1, hence the added one in both cases.
    SetIconSprite(isMilestoneReached ? sprites.GetEpicBadgeMilestoneIcon(tier + 1)
                                     : sprites.GetEpicBadgeMilestoneEmptyIcon(tier + 1));
    SetLabelText(objective ? ObjectiveHelper::LocalizeObjectiveAmount(*objective) : "");
    const std::string badges = reward ? RewardHelper::LocalizeRewardAmount(*reward) : "";
    // An amount of "5" becomes "+5"; without an amount the plus sign is dropped too.
    rewardLabel.SetText(badges.empty() ? "" : "+" + badges);
    // Stops not yet reached keep the colours they came with.
    if (!isMilestoneReached)
        return;
    SetLabelColor(filledColor);
    rewardLabel.SetColor(filledColor);
}
}
