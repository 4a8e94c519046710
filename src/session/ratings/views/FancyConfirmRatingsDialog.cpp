/*
 * Asks the player to rate the game or send feedback, and opens the matching page for the platform.
 * Populate stores the origin and the addresses, and hands the two answers to the base dialog as
 * callbacks. Each answer, the close button and the first showing are all tracked with the stored
 * origin.
 */
#include "session/ratings/views/FancyConfirmRatingsDialog.h"

#include "core/localization/LocalizationManager.h"
#include "core/storage/LocalStorage.h"
#include "engine/base/Strings.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/platform/PlatformBindings.h"
#include "session/platform/PlatformUtil.h"

namespace landslide
{
namespace
{
void OpenPage(const std::string& onAndroid, const std::string& onIPhone, const std::string& onWeb)
{
    // Web is tested first, then iPhone; any other platform takes the Android address.
    const std::string& address = PlatformUtil::isWeb() ? onWeb : PlatformUtil::isIPhone() ? onIPhone : onAndroid;
    if (address.empty())
        Log::Info("Platform does not have an external ratings page");
    else
        PlatformBindings::OpenURL(Strings::Replace(address, "%%bundleId%%", PlatformBindings::GetBundleIdentifier()));
}
}

void FancyConfirmRatingsDialog::Populate(std::string_view origin, const RatingConfig& ratingConfig)
{
    // Both are copied because the callbacks need them after Populate has returned. The origin must
    // also be set before the impression is tracked below.
    m_origin = origin;
    m_ratingConfig = ratingConfig;
    FancyConfirmDialog::Populate({.messageText = Localize("ConfirmMessage_Ratings"),
                                  .acceptButtonText = Localize("ConfirmButton_RateUs"),
                                  .acceptButtonCallback = {this, &FancyConfirmRatingsDialog::TriggerRateUsFlow},
                                  .cancelButtonText = Localize("ConfirmButton_SendFeedback"),
                                  .cancelButtonCallback = {this, &FancyConfirmRatingsDialog::TriggerSendFeedbackFlow},
                                  .forceClose = true});
    Track("ratings_suggest_dialog", AnalyticsHelper::NAV_ACTION_IMPRESSION);
}

// Both answers lead out of the game, so there must be a way to give neither.
void FancyConfirmRatingsDialog::Start()
{
    FancyConfirmDialog::Start();
    closeXButton.SetActive(true);
}

void FancyConfirmRatingsDialog::TriggerRateUsFlow() const
{
    Track("send_to_store", AnalyticsHelper::NAV_ACTION_CLICKED);
    OpenPage(m_ratingConfig.positiveUrlAndroid, m_ratingConfig.positiveUrlIOS, m_ratingConfig.positiveUrlWeb);
    // From here on CanTriggerRatingsFlow refuses further prompts. The mark is set on the click
    // itself, even when the platform has no page to open.
    LocalStorage::SetInt(LocalStorageConstants::RATINGS_HAS_RATED_POSITIVE, 1);
}

void FancyConfirmRatingsDialog::TriggerSendFeedbackFlow() const
{
    Track("send_to_support", AnalyticsHelper::NAV_ACTION_CLICKED);
    // No mark is stored here, so a player who sent feedback can be asked again in the next stretch
    // of days.
    OpenPage(m_ratingConfig.negativeUrlAndroid, m_ratingConfig.negativeUrlIOS, m_ratingConfig.negativeUrlWeb);
}

void FancyConfirmRatingsDialog::OnCloseButtonClick()
{
    // Closing is tracked as a dismissal, which tells it apart from the two answers.
    Track("close_button", AnalyticsHelper::NAV_ACTION_DISMISSED);
    FancyConfirmDialog::OnCloseButtonClick();
}

void FancyConfirmRatingsDialog::Track(std::string_view element, std::string_view result) const
{
    AnalyticsHelper::TrackNavActionEvent(m_origin, GetTypeName(), element, result);
}
}
