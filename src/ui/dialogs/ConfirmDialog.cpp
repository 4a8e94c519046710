/*
 * Asks a question and lets one answer through, provided that the player had time to read what it
 * says. Populate fills the view and sets the time from which answers count. After that LateUpdate
 * keeps a live quote current, and both it and a tap on accept can push that time back through
 * HoldAnswers. Accept and cancel end in Answer, while any other close by the player goes through
 * OnCloseButtonClick.
 */
#include "ui/dialogs/ConfirmDialog.h"

#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace landslide
{
namespace
{
void ShowPictures(const Image& background, const Sprite& backgroundSprite, const Image& icon, const Sprite& iconSprite)
{
    // Without a sprite the background keeps the picture it has, whereas a missing icon is hidden.
    if (backgroundSprite)
        background.SetSprite(backgroundSprite);
    icon.SetSprite(iconSprite);
    icon.SetActive(bool(iconSprite));
}
}

void ConfirmDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, messageText, acceptButton, acceptButtonIcon, acceptButtonText, cancelButton, cancelButtonIcon,
               cancelButtonText);
    BIND_OPTIONAL_PARTS(binder, acceptButtonBackground, cancelButtonBackground);
    BIND_HANDLERS(binder, &ConfirmDialog::OnAcceptButtonClick, &ConfirmDialog::OnCancelButtonClick);
}

void ConfirmDialog::Populate(const Options& newOptions)
{
    options = newOptions;
    // With answersAfter at 0, answers count from this moment on.
    m_answersFrom = Time::UnscaledTime() + options.answersAfter;
    if (options.liveQuote)
    {
        // The first quote is stored as the one shown, for ShowsTheQuote to compare with, and its
        // message replaces the one in the options.
        options.liveQuote(m_quote);
        options.messageText = m_quote.message;
    }
    forceClose = options.forceClose;
    SetTitleText(options.titleText);
    messageText.SetText(options.messageText.empty() ? "Confirm message not defined" : options.messageText);
    ShowPictures(acceptButtonBackground, options.acceptButtonBackgroundSprite, acceptButtonIcon,
                 options.acceptButtonIconSprite);
    ShowPictures(cancelButtonBackground, options.cancelButtonBackgroundSprite, cancelButtonIcon,
                 options.cancelButtonIconSprite);
    acceptButtonText.SetText(options.acceptButtonText.empty() ? Localize("Accept") : options.acceptButtonText);
    acceptButton.Set("dimmed", options.acceptOutOfReach);
    cancelButtonText.SetText(options.cancelButtonText.empty() ? Localize("Cancel") : options.cancelButtonText);
    if (options.touchedOutsideCallback)
        touchedOutsideCallback = options.touchedOutsideCallback;
}

void ConfirmDialog::LateUpdate()
{
    ShowsTheQuote();
}

// A quote that moved since the frame drew it was not what the player saw: the tap shows it instead of paying.
void ConfirmDialog::OnAcceptButtonClick()
{
    if (IsTooSoon())
        return;
    // The new message is on screen by now, but the tap was meant for the old one, so even a change
    // of figures alone holds the answers here.
    if (!ShowsTheQuote())
        return HoldAnswers();
    Answer("OnAcceptButtonClick", options.acceptButtonCallback);
}

void ConfirmDialog::OnCancelButtonClick()
{
    if (!IsTooSoon())
        Answer("OnCancelButtonClick", options.cancelButtonCallback);
}

bool ConfirmDialog::IsTooSoon() const
{
    return Time::UnscaledTime() < m_answersFrom;
}

// Brings the message up to date; false when it had to change.
bool ConfirmDialog::ShowsTheQuote()
{
    if (!options.liveQuote)
        return true;
    Quote now;
    options.liveQuote(now);
    if (now.message == m_quote.message)
        return true;
    // If just the figures move, the message is updated and answers stay open; new words around
    // them start the wait.
    if (now.terms != m_quote.terms)
        HoldAnswers();
    m_quote = std::move(now);
    messageText.SetText(m_quote.message);
    return false;
}

void ConfirmDialog::HoldAnswers()
{
    // The later time wins, so a hold never shortens a longer wait. If answers count from 12, a
    // hold at 11 leaves 12, while one at 11.8 gives 12.2.
    m_answersFrom = std::max(m_answersFrom, Time::UnscaledTime() + ANSWER_GUARD);
}

void ConfirmDialog::Answer(std::string_view action, const Callback<>& callback)
{
    AddBreadcrumb(action);
    // Calls Close and not OnCloseButtonClick, so neither the close callback nor the one for a
    // touch outside runs after an answer.
    Close();
    callback();
}

void ConfirmDialog::OnCloseButtonClick()
{
    if (IsTooSoon())
        return;
    // The base class closes the dialog and runs touchedOutsideCallback, so closeButtonCallback
    // comes last.
    BaseDialog::OnCloseButtonClick();
    options.closeButtonCallback();
}
}
