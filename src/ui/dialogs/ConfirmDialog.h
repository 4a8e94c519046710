#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <optional>

namespace landslide
{
// A yes-or-no question. It closes first and calls back afterwards, so a callback may open the next dialog.
class ConfirmDialog : public BaseDialog
{
public:
    // Longer than the gap between the two taps of a double tap.
    static constexpr float ANSWER_GUARD = 0.4f;

    // What a question says, and its terms: the words around its figures.
    struct Quote
    {
        std::string message;
        std::string terms;
    };

    struct Options
    {
        std::string titleText = {};
        std::string messageText = {};
        Sprite acceptButtonBackgroundSprite = {};
        Sprite acceptButtonIconSprite = {};
        std::string acceptButtonText = {};
        Callback<> acceptButtonCallback = {};
        Sprite cancelButtonBackgroundSprite = {};
        Sprite cancelButtonIconSprite = {};
        std::string cancelButtonText = {};
        Callback<> cancelButtonCallback = {};
        // After every close that is neither an accept nor a cancel.
        Callback<> closeButtonCallback = {};
        bool forceClose = false;
        std::optional<std::string> iconBadgeAmount = {};
        Callback<> touchedOutsideCallback = {};
        // A price that the player cannot pay: the accept button looks spent, and its tap says what is missing.
        bool acceptOutOfReach = false;
        // Seconds after it opens during which it takes no answer: a question that follows at once the one just accepted
        // would otherwise take the second tap of a double tap as its answer, or as a tap beside it that closes it.
        float answersAfter = 0;
        // A question whose figures move while it stands, as what a warp pays moves with the floors' cycles, shows them
        // as they are at every frame, so that its answer pays what it shows. When its terms change, as when a floor
        // collected by tap fills, it takes no answer for a moment, so that a tap aimed at the old terms does not pay.
        Callback<Quote&> liveQuote = {};
    };

    void Populate(const Options& newOptions);
    void OnCloseButtonClick() override;
    virtual void OnAcceptButtonClick();
    virtual void OnCancelButtonClick();
    Button DefaultButton() const override { return acceptButton; }

    Label messageText;
    Button acceptButton;
    Image acceptButtonBackground;
    Image acceptButtonIcon;
    Label acceptButtonText;
    Button cancelButton;
    Image cancelButtonBackground;
    Image cancelButtonIcon;
    Label cancelButtonText;
    Options options;

protected:
    void Bind(Binder& binder) override;

private:
    void LateUpdate() override;
    void Answer(std::string_view action, const Callback<>& callback);
    bool IsTooSoon() const;
    bool ShowsTheQuote();
    void HoldAnswers();

    double m_answersFrom = 0;
    Quote m_quote;
};
}
