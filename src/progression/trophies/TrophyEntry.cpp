/*
 * Ties a configured trophy to its saved tiers. Each read or write of a tier looks the record up by
 * name through TrophyManager, so no tier is cached here. Reads take a missing record as tier 0 and
 * do not create it, while writes do.
 */
#include "progression/trophies/TrophyEntry.h"

#include "core/localization/LocalizationManager.h"
#include "progression/trophies/TrophyManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"

namespace landslide
{
namespace
{
TrophyModel* SavedTiers(const TrophyEntry& entry, bool createIfEmpty = false)
{
    return TrophyManager::instance().GetTrophy(entry.name, createIfEmpty);
}
}

bool TrophyEntry::UpdateProgress()
{
    // Measuring comes first, so a record is created only once a tier is met. A completed goal
    // never counts as met, which keeps currTier from passing the last tier.
    TrophyModel* saved = IsCurrentTierMet() ? SavedTiers(*this, true) : nullptr;
    if (saved)
        ++saved->currTier;
    return saved != nullptr;
}

void TrophyEntry::Pay(const RewardConfig& reward, int) const
{
    SessionManager::instance().WritePlayerEventWhenSaved("player_claimed_trophy_reward",
                                                         {{"TrophyName", name}, {"TrophyReward", WriteJson(reward)}});
    RewardHelper::ApplyReward(reward);
}

int TrophyEntry::GetCurrentTier() const
{
    const TrophyModel* saved = SavedTiers(*this);
    return saved ? saved->currTier : 0;
}

int TrophyEntry::GetClaimedTier() const
{
    const TrophyModel* saved = SavedTiers(*this);
    return saved ? saved->claimedTier : 0;
}

void TrophyEntry::SetCurrentTier(int tier)
{
    if (TrophyModel* saved = SavedTiers(*this, true))
        saved->currTier = tier;
}

void TrophyEntry::SetClaimedTier(int tier)
{
    if (TrophyModel* saved = SavedTiers(*this, true))
        saved->claimedTier = tier;
}

std::string TrophyEntry::GetLocalizedTitle() const
{
    // With three tiers, current tier 0 gives the key ending in 1, and current tier 3 still gives
    // 3.
    return Localize(fmt::format("trophy_title_{}_{}", name, GetTitleNumber()));
}

std::string TrophyEntry::GetLocalizedDescription() const
{
    return Localize("trophy_desc_" + name, {{"count", GetRequiredText()}});
}
}
