#pragma once

#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
// On the top bar: what videos would earn, or how long the stacked bonus still runs.
class AdButton : public BaseFeatureButton
{
public:
    struct Events
    {
        static inline Signal<> OnAdButtonClick;
    };

    void Refresh() override {}
    void OnClick() override;
    void ReinitializeOnNextUpdate() { m_initialized = false; }
    void LoadAdIcon();

    Image iconImage;
    Sprite iconImageSp;
    Sprite iconImageBonusSp;
    Label timerText;
    Animator animator;

private:
    void Bind(Binder& binder) override;
    void Update() override;

    bool m_initialized = false;
};

// On the candidate's screen: a one-off offer, or the countdown of the one that was taken.
class AdHocAdButton : public Component
{
public:
    void OnClick();

    std::int64_t lastButtonClickTime = 0;
    Label timerText;
    Widget adIcon;
    Animator animator;

private:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void Update() override;
    void Track(std::string_view result) const;
};
}
