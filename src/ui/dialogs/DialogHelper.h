#pragma once

#include "core/localization/LocalizationManager.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/FancyDialogs.h"

// The ready-made dialogs. Each gives null when its dialog could not be opened.

namespace landslide::DialogHelper
{
AlertDialog* DisplayAlert(std::string_view title, std::string_view message, Callback<> onClose = {});
// The texts of "AlertTitle_" and "AlertMessage_" followed by the key. Write no replacements as `Replacements()`.
AlertDialog* DisplayAlert(std::string_view key, const Replacements& replacements = {}, Callback<> onClose = {});
ConfirmDialog* DisplayConfirm(const ConfirmDialog::Options& options);

FancyAlertDialog* DisplayFancyAlert(NarratorState state, std::string_view message, Callback<> onClose = {},
                                    bool loop = true, bool attachIdle = true, Callback<> onTouchedOutsideCallback = {});
FancyConfirmWelcomeBackDialog*
DisplayFancyWelcomeBack(const FancyConfirmWelcomeBackDialog::OptionsWithButtonDescription& parameterOptions,
                        NarratorState state = NarratorState::idle);
FancyConfirmDialog* DisplayFancyConfirm(const ConfirmDialog::Options& options,
                                        NarratorState state = NarratorState::idle, std::string_view side = "");
}
