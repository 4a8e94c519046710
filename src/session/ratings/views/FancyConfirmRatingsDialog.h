/*
 * Declares the confirm dialog whose two answers lead to a rating page or a feedback page.
 */
#pragma once

#include "session/ratings/RatingConfig.h"
#include "ui/dialogs/FancyDialogs.h"

namespace landslide
{
class FancyConfirmRatingsDialog : public FancyConfirmDialog
{
public:
    void Populate(std::string_view origin, const RatingConfig& ratingConfig);
    void TriggerRateUsFlow() const;
    void TriggerSendFeedbackFlow() const;
    void OnCloseButtonClick() override;

private:
    void Start() override;
    void Track(std::string_view element, std::string_view result) const;

    std::string m_origin;
    /* A copy, so the addresses do not depend on the caller's config while the dialog is open. */
    RatingConfig m_ratingConfig;
};
}
