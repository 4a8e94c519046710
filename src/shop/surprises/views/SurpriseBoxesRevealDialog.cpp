/*
 * Builds one cell for each granted prize at zero size, then lets them grow one after another and
 * finally shrinks them all before closing. OnEnable starts this, and m_state steers it from there:
 * a continue click during the reveal skips the waits, a later one starts the closing, and during
 * the closing clicks change nothing. The sequences wait in real seconds and the tweens run in real
 * time too, so both keep the same pace.
 */
#include "shop/surprises/views/SurpriseBoxesRevealDialog.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "shop/surprises/SurpriseBoxesManager.h"
#include "ui/UIUtil.h"
#include "ui/effects/PFXManager.h"

namespace landslide
{
void SurpriseRevealGridItem::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_PARTS(binder, background);
    BIND_VALUES(binder, revealTweenTime);
}

void SurpriseRevealGridItem::Populate(const SurpriseItem& item, bool scaleZero)
{
    PopulateIcon(item.name, item.iconByAlignment);
    PopulateBackground(item.rarity);
    SetLabelText(Localize("SurpriseItemName_" + item.name));
    // Zero keeps the cell invisible until RevealIn, while other users of the cell ask for full
    // size.
    UpdateLocalScale(scaleZero ? 0 : 1);
}

void SurpriseRevealGridItem::PopulateIcon(std::string_view itemName, bool iconByAlignment)
{
    if (!icon)
        return Log::Warning("Unable to populate icon for reveal surprise item. Null image reference");
    SetIconSprite(SpriteManager::instance().GetSurpriseItemIconUi(itemName, iconByAlignment));
}

void SurpriseRevealGridItem::PopulateBackground(std::string_view rarity)
{
    if (!background)
        return Log::Warning("Unable to populate background for reveal gear component. Null image reference");
    background.SetColor(SurpriseBoxesManager::GetRarityColor(rarity));
}

void SurpriseRevealGridItem::RevealOut()
{
    SetLabelText("");
    TweenScale(1, 0, Ease::InBack);
}

void SurpriseRevealGridItem::TweenScale(float from, float to, Ease ease)
{
    // A cell may be told to shrink while it is still growing. Two tweens would both write the
    // scale, so the earlier one has to stop.
    m_tween.Stop();
    UpdateLocalScale(from);
    m_tween = Tween::Value(view(), from, to, revealTweenTime, {this, &SurpriseRevealGridItem::UpdateLocalScale},
                           {.ease = ease, .realTime = true});
}

void SurpriseBoxesRevealDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, paddingLayout, gridItemPrefab, gridItemLayout, buttonPanel, pfxHolder);
    BIND_VALUES(binder, paddingFactor, revealDelay, closeDelay, maxRows);
    BIND_HANDLERS(binder, &SurpriseBoxesRevealDialog::OnAnywhereClick, &SurpriseBoxesRevealDialog::OnContinueClick);
}

void SurpriseBoxesRevealDialog::OnEnable()
{
    // Starting over here would bring back cells that are already on their way out.
    if (m_state == RevealState::Closing)
        return;
    // An earlier reveal that is still waiting would otherwise run on beside the new one.
    StopAllTasks();
    SetItemsAndReveal();
}

void SurpriseBoxesRevealDialog::SetItemsAndReveal()
{
    UIUtil::DestroyChildren(gridItemLayout);
    gridItems.clear();
    for (const SurpriseItem* item : items)
        if (auto* cell = UIUtil::AddChildComponent<SurpriseRevealGridItem>(gridItemLayout, gridItemPrefab))
            gridItems.emplace_back(cell)->Populate(*item, true);
    // At least one column, as the next line divides by it.
    const int columns = std::max(gridItemLayout.Get<int>("columns"), 1);
    // Rounds up: 7 cells in 3 columns give (3 + 7 - 1) / 3 = 3 rows. With maxRows at 4 that leaves
    // one row of padding, and more rows than maxRows leave none.
    const int rows = (columns + static_cast<int>(gridItems.size()) - 1) / columns;
    paddingLayout.Set("height", paddingFactor * static_cast<float>(std::max(maxRows - rows, 0)));
    StartTask(RevealSequence());
}

Task SurpriseBoxesRevealDialog::RevealSequence()
{
    m_state = RevealState::Revealing;
    for (const auto& cell : gridItems)
    {
        cell->RevealIn();
        // Checked for each cell, so a skip takes effect after the current wait and the remaining
        // cells then start together.
        if (!m_skipReveal)
            co_await RealSeconds(revealDelay);
    }
    m_state = RevealState::RevealDone;
}

void SurpriseBoxesRevealDialog::OnContinueClick()
{
    if (m_state == RevealState::Revealing)
        m_skipReveal = true;
    else if (m_state == RevealState::RevealDone)
        StartTask(CloseSequence());
}

Task SurpriseBoxesRevealDialog::CloseSequence()
{
    // Set before the wait, so that another continue click cannot start a second closing.
    m_state = RevealState::Closing;
    buttonPanel.SetActive(false);
    PFXManager::instance().Play("star_burst", pfxHolder);
    for (const auto& cell : gridItems)
        cell->RevealOut();
    // This should last at least as long as a cell's tween, or the dialog closes before the cells
    // have shrunk away.
    co_await RealSeconds(closeDelay);
    OnCloseButtonClick();
}

void SurpriseBoxesRevealDialog::OnClosed()
{
    BaseDialog::OnClosed();
    // Listeners of this one dialog are called before those of the shared event.
    OnClose();
    Events::OnRevealSequenceFinished();
}
}
