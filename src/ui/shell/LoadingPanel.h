/*
 * Declares the loading screen, whose progress comes from outside: the signal is static, so a
 * loader can subscribe without holding the panel, and it receives the panel as the argument.
 */
#pragma once

#include "core/localization/LocalizationManager.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
class LoadingPanel : public Component
{
public:
    // Position and scale that the logo takes only on a stage of exactly tablet proportions.
    static constexpr float LOGO_POS_Y = 839;
    static constexpr float LOGO_SCALE_X = 1.33f;
    static constexpr float LOGO_SCALE_Y = 1.33f;

    // Raised every frame; the bar shows while somebody listens.
    static inline Signal<LoadingPanel&> OnUpdateProgressBar;

    void SetLoadingText(std::string_view key, const Replacements& replacements = {});
    void ToggleStartButtonContainer(bool enabled);
    // The muted start silences music and effects, then goes the same way as this one.
    void OnStartClick();
    void OnStartMutedClick();

    Widget Logo;
    Label loadingText;
    Label buildVersionText;
    Slider loadingBar;
    Widget startButtonContainer;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void AdjustLogoForTablets();
};
}
