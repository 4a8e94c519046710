#pragma once

#include "core/lifecycle/ServiceSingleton.h"

namespace landslide
{
struct RatingConfig;

// Asks for a rating at most once in each stretch of days played, and never again after a yes.
class RatingsManager : public ServiceSingleton<RatingsManager>
{
public:
    static constexpr std::array SHOW_RATINGS_DAYS_PLAYED{0, 7};

    void Initialize();
    void RequestRatingFlow(std::string_view origin);

    bool CanTriggerRatingsFlow() const;
    static int GetClosestPromptingDay();
    static std::string GetPromptingDayKey();
    static bool IsTimeForNewPrompt();
    static void SaveShowedPrompt();

    bool initialized = false;

private:
    void Awake() override;

    std::shared_ptr<RatingConfig> m_ratingConfig;
};
}
