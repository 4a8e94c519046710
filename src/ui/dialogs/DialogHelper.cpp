/*
 * Gives callers one call for each common kind of message or question. Each function names a dialog
 * type and hands its arguments to DialogManager::Open, whose pointer it returns. Nothing is kept
 * here, so whatever happens after the opening reaches the caller through the callbacks it passed
 * in.
 */
#include "ui/dialogs/DialogHelper.h"

#include "ui/dialogs/DialogManager.h"

namespace landslide::DialogHelper
{
AlertDialog* DisplayAlert(std::string_view title, std::string_view message, Callback<> onClose)
{
    return DialogManager::Open<AlertDialog>(title, message, std::move(onClose));
}

AlertDialog* DisplayAlert(std::string_view key, const Replacements& replacements, Callback<> onClose)
{
    LocalizationManager& texts = LocalizationManager::instance();
    // One key yields both texts, under a title prefix and a message prefix, and the same
    // replacements go into each.
    return DisplayAlert(texts.GetPrefixedText(key, LocalizationPrefix::ALERT_TITLE, replacements),
                        texts.GetPrefixedText(key, LocalizationPrefix::ALERT_MESSAGE, replacements),
                        std::move(onClose));
}

ConfirmDialog* DisplayConfirm(const ConfirmDialog::Options& options)
{
    // Button texts may stay empty: ConfirmDialog::Populate then puts in the localized Accept and
    // Cancel.
    return DialogManager::Open<ConfirmDialog>(options);
}

FancyAlertDialog* DisplayFancyAlert(NarratorState state, std::string_view message, Callback<> onClose, bool loop,
                                    bool attachIdle, Callback<> onTouchedOutsideCallback)
{
    return DialogManager::Open<FancyAlertDialog>(state, message, std::move(onClose), loop, attachIdle,
                                                 std::move(onTouchedOutsideCallback));
}

FancyConfirmWelcomeBackDialog*
DisplayFancyWelcomeBack(const FancyConfirmWelcomeBackDialog::OptionsWithButtonDescription& parameterOptions,
                        NarratorState state)
{
    return DialogManager::Open<FancyConfirmWelcomeBackDialog>(parameterOptions, state);
}

FancyConfirmDialog* DisplayFancyConfirm(const ConfirmDialog::Options& options, NarratorState state,
                                        std::string_view side)
{
    return DialogManager::Open<FancyConfirmDialog>(options, state, side);
}
}
