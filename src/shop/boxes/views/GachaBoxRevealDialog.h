#pragma once

#include "engine/base/OrderedMap.h"
#include "shop/boxes/views/GachaBoxItemIconAndLabel.h"
#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
struct GachaBoxConfig;

// One tile of the reveal. Its template's clip "reveal", when it has one, plays as it pops in.
class GachaBoxRevealGridItem : public GachaBoxItemIconAndLabel
{
public:
    using GachaBoxItemIconAndLabel::Populate;
    void Populate(std::string_view gachaBoxName, const GachaBoxItemConfig& boxItemConfig, int count);
    void RevealIn();
    void RevealOut();

    Label nameLabel;
    Animator animator;
    float shimmerInterval = 4;
    float revealTweenTime = 1;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Animate(float from, float to, Ease ease);

    TaskHandle m_scaleTween;
};

// Shows what came out of a box, the rarest first.
class GachaBoxRevealDialog : public BaseDialog
{
public:
    enum class RevealState
    {
        NotPopulated,
        Revealing,
        RevealDone,
        Closing,
    };

    void Populate(const GachaBoxConfig* boxConfig, StringMap<int> newPulledItems, bool newBoxCompleted);
    void OnAnywhereClick() { m_skipReveal = true; }
    void OnContinueClick();
    RevealState state() const { return m_state; }

    // The spacer grows by this much for each row that the result falls short of maxRows.
    float paddingFactor = 0;
    int maxRows = 0;
    // The box opens for this long before the first tile.
    float openDelay = 0;
    float revealDelay = 0;
    float closeDelay = 0;
    Widget paddingLayout;
    Template gridItemTemplate;
    Layout gridItemLayout;
    Widget buttonPanel;
    Widget pfxHolder;
    Image boxIcon;
    Image openBoxIcon;
    Animator boxAnimator;

    StringMap<int> pulledItems;
    bool boxCompleted = false;

private:
    void Bind(Binder& binder) override;
    void Start() override;
    void BuildTiles();
    void AddTile(const GachaBoxItemConfig& item, int count);
    void SizeSpacer() const;
    Task Pause(float seconds);
    Task Reveal();
    Task CloseAfterOutro();

    const GachaBoxConfig* m_boxConfig = nullptr;
    std::vector<Ref<GachaBoxRevealGridItem>> m_gridItems;
    RevealState m_state = RevealState::NotPopulated;
    bool m_skipReveal = false;
};
}
