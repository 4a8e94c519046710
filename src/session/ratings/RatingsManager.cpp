/*
 * Decides whether the rating dialog may open and remembers locally that it did. RequestRatingFlow
 * checks every condition, opens the dialog and then marks the current stretch of days. The key of
 * that mark is built from the stretch's first day, so reaching a new stretch makes a prompt
 * possible again.
 */
#include "session/ratings/RatingsManager.h"

#include "core/config/ConfigManager.h"
#include "core/lifecycle/GameManager.h"
#include "core/storage/LocalStorage.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/ratings/views/FancyConfirmRatingsDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void RatingsManager::Awake()
{
    object().KeepAcrossScenes();
    Initialize();
}

void RatingsManager::Initialize()
{
    m_ratingConfig = ConfigManager::GetConfig<RatingConfig>("config", "ratings");
    initialized = true;
}

void RatingsManager::RequestRatingFlow(std::string_view origin)
{
    if (origin.empty() || !CanTriggerRatingsFlow())
        return;
    // The stretch is marked only if the dialog opened, so a failed attempt does not use up the
    // prompt.
    if (DialogManager::Open<FancyConfirmRatingsDialog>(GetTypeName(), *m_ratingConfig))
        SaveShowedPrompt();
}

bool RatingsManager::CanTriggerRatingsFlow() const
{
    // The null check must stay ahead of the prerequisites, which are read from the config.
    return m_ratingConfig && GameManager::CurrentMode() == GameMode::Default &&
           PrerequisiteHelper::CheckPrerequisites(m_ratingConfig->prereqs) &&
           LocalStorage::Get(LocalStorageConstants::RATINGS_HAS_RATED_POSITIVE, 0) < 1 && IsTimeForNewPrompt();
}

int RatingsManager::GetClosestPromptingDay()
{
    const std::int64_t createdAt = TimeManager::instance().GetGlobalCreatedAtTime();
    const int days = TimeHelper::GetTimeElapsedSinceEvent(createdAt) / TimeUtil::SECONDS_PER_DAY;
    int closest = 0;
    // The days must stay in ascending order, since the last match wins: 6 days played give 0, and
    // 7 or 30 give 7.
    for (const int day : SHOW_RATINGS_DAYS_PLAYED)
        if (day <= days)
            closest = day;
    return closest;
}

std::string RatingsManager::GetPromptingDayKey()
{
    return fmt::format("{}{}", LocalStorageConstants::RATINGS_PROMPT_BY_DAYS_PLAYED, GetClosestPromptingDay());
}

bool RatingsManager::IsTimeForNewPrompt()
{
    return LocalStorage::Get(GetPromptingDayKey(), 0) == 0;
}

void RatingsManager::SaveShowedPrompt()
{
    LocalStorage::SetInt(GetPromptingDayKey(), 1);
}
}
