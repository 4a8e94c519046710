/*
 * Shows a product's details and reports the player's decision through a callback.
 */
#include "services/store/CheckoutWindow.h"

namespace landslide
{
CheckoutWindow* CheckoutWindow::Open(const StoreProduct& product, Callback<bool> onAnswer)
{
    auto* window = OpenOnce<CheckoutWindow>();
    // Without a window the callback is dropped unanswered, so the caller must treat null as its
    // answer.
    if (!window)
        return nullptr;
    window->m_titleLabel.SetText(product.title);
    window->m_descriptionLabel.SetText(product.description);
    window->m_priceLabel.SetText(product.price);
    window->m_onAnswer = std::move(onAnswer);
    return window;
}

void CheckoutWindow::Bind(Binder& binder)
{
    ServiceWindow::Bind(binder);
    BIND_PARTS(binder, m_titleLabel, m_descriptionLabel, m_priceLabel);
    BIND_HANDLERS(binder, &CheckoutWindow::OnConfirmClick);
}

void CheckoutWindow::OnConfirmClick()
{
    // This must precede Close: destroying the window answers false, and the first answer uses up
    // the callback.
    Answer(true);
    Close();
}
}
