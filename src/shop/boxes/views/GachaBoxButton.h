/*
 * Declares a button that opens one box and the dot that can sit on it. The button resolves the box
 * and passes the pointer on to the dot.
 */
#pragma once

#include "ui/dots/UINotificationDot.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
struct GachaBoxConfig;

class GachaBoxNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;

    // Written by GachaBoxButton::Refresh and not owned; null while there is no box to show.
    const GachaBoxConfig* gachaBoxConfig = nullptr;
};

// Opens the box at one position of the configuration.
class GachaBoxButton : public BaseFeatureButton
{
public:
    void Refresh() override;
    void OnClick() override;

    Ref<GachaBoxNotificationDot> notifDot;
    int gachaBoxIndex = 0;

private:
    void Bind(Binder& binder) override;

    const GachaBoxConfig* m_gachaBoxConfig = nullptr;
};
}
