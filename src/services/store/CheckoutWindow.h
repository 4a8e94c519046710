#pragma once

#include "engine/widgets/Widgets.h"
#include "services/ServiceWindow.h"
#include "services/store/Store.h"

namespace landslide
{
// Where the player confirms a purchase from the local store.
class CheckoutWindow : public ServiceWindow
{
public:
    // The answer comes once, however the window closes.
    static CheckoutWindow* Open(const StoreProduct& product, Callback<bool> onAnswer);

private:
    void Bind(Binder& binder) override;
    void OnDestroy() override { Answer(false); }
    void Answer(bool confirmed) { std::exchange(m_onAnswer, {})(confirmed); }
    void OnConfirmClick();

    Label m_titleLabel;
    Label m_descriptionLabel;
    Label m_priceLabel;
    Callback<bool> m_onAnswer;
};
}
