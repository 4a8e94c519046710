/*
 * Declares the prize cell and the dialog that reveals a list of such cells. The dialog is handed
 * its prizes through Populate, which only stores them; the cells are made when the dialog is
 * enabled, so the list has to be in place by then. Each cell animates its own scale, and the
 * dialog decides when.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/IconAndLabelBehaviour.h"

namespace landslide
{
struct SurpriseItem;

// One prize of a surprise box.
class SurpriseRevealGridItem : public IconAndLabelBehaviour
{
public:
    void Populate(const SurpriseItem& item, bool scaleZero);
    void PopulateIcon(std::string_view itemName, bool iconByAlignment);
    void PopulateBackground(std::string_view rarity);
    void RevealIn() { TweenScale(0, 1, Ease::OutBack); }
    void RevealOut();
    // Also the callback that the tween calls with each new scale.
    void UpdateLocalScale(float scale) { view().SetScale(scale); }

private:
    void Bind(Binder& binder) override;
    void TweenScale(float from, float to, Ease ease);

    Widget background;
    float revealTweenTime = 1;
    TaskHandle m_tween;
};

// Shows prizes that have been granted already, one after another.
class SurpriseBoxesRevealDialog : public BaseDialog
{
public:
    enum class RevealState
    {
        NotPopulated,
        Revealing,
        RevealDone,
        Closing,
    };

    struct Events
    {
        // Static, so it is shared by all dialogs of this kind, unlike OnClose.
        static inline Signal<> onRevealSequenceFinished;

        static void OnRevealSequenceFinished() { onRevealSequenceFinished(); }
    };

    void Populate(std::vector<const SurpriseItem*> grantedItems) { items = std::move(grantedItems); }
    void OnAnywhereClick() { m_skipReveal = true; }
    void OnContinueClick();

    // Raised once, however the dialog closes.
    Signal<> OnClose;
    // Not owned: the items must stay alive while the dialog can still build cells.
    std::vector<const SurpriseItem*> items;

private:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnClosed() override;
    void SetItemsAndReveal();
    Task RevealSequence();
    Task CloseSequence();

    float paddingFactor = 0;
    Widget paddingLayout;
    float revealDelay = 0;
    float closeDelay = 0;
    int maxRows = 0;
    Template gridItemPrefab;
    Layout gridItemLayout;
    Widget buttonPanel;
    Widget pfxHolder;
    std::vector<Ref<SurpriseRevealGridItem>> gridItems;
    // Not cleared again, so a reveal that restarts after a skip runs without waits.
    bool m_skipReveal = false;
    RevealState m_state = RevealState::NotPopulated;
};
}
