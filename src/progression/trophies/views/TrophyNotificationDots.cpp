/*
 * Decides when the trophy-related buttons carry a red dot. Each check first makes sure that
 * TrophyManager is initialized, so no dot shows while trophies are still loading.
 */
#include "progression/trophies/views/TrophyNotificationDots.h"

#include "progression/trophies/TrophyManager.h"
#include "tutorials/TutorialManager.h"

namespace landslide
{
namespace
{
bool HasNew(std::string_view trophyType)
{
    return TrophyManager::instance().initialized && TrophyManager::instance().HasNewTrophies(trophyType);
}
}

bool TrophiesButtonNotificationDot::ShouldShowRedDot()
{
    // Asks for rewards waiting to be claimed, not for new entries as the other dots do.
    return TrophyManager::instance().initialized && TrophyManager::instance().HasUnclaimedTrophies(TrophyType::TROPHY);
}

bool SecretUpgradeButtonNotificationDot::ShouldShowRedDot()
{
    return HasNew(TrophyType::SECRET_UPGRADE);
}

bool EventAchievementsButtonNotificationDot::ShouldShowRedDot()
{
    return HasNew(TrophyType::USER_EVENT_ACHIEVEMENT);
}

bool EpicBadgesNotificationDot::ShouldShowRedDot()
{
    if (!TrophyManager::instance().initialized)
        return false;
    // Until the tutorial is finished the dot stays on, even with no new badge.
    return !TutorialManager::instance().IsTutorialFinished(TutorialName::EPIC_BADGES) || HasNew(TrophyType::EPIC_BADGE);
}
}
