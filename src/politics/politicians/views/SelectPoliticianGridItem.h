/*
 * Declares the card that shows one politician with level, progress, bonus and upgrade cost, and
 * that takes the clicks to use, upgrade or inspect it. The widget handles and the few plain fields
 * below them are the card's state. Callers outside go through the public methods, while the steps
 * behind a click or a redraw stay private.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"
#include "politics/politicians/Politician.h"

namespace landslide
{
// Declaring the name is enough here, because the card holds the bar only through a Ref.
class ProgressBarBehaviour;

// One card of the politician panel. At the start of a run, using it also chooses the candidate.
class SelectPoliticianGridItem : public Component
{
public:
    void Populate(const ItemConfig& itemConfig);
    void RefreshGridItemUI();
    void UpdateStarInfo();
    void UpdateBar(const Politician& upgraded);

    void OnClickUse();
    // Asks neither whether the card is owned nor whose side it is on.
    void DirectSelectionForDefaultGame();
    void OnClickUpgrade();
    void OnClickDetails();
    void MoveTolastPositionInHierarchy() { object().SetAsLastSibling(); }
    void ActiveAlignmentIcon(bool active) { m_alignmentIcon.SetActive(active); }

    PoliticianPtr politician;

private:
    void Bind(Binder& binder) override;
    void ShowIdentity() const;
    void SetTypeOfLoadingItem() const;
    void SetCandidateButtonImage() const;
    void UpdateProgressBar() const;
    void ShouldBeEnable();
    void DisableUseButton() const;
    bool IsInPlay() const;
    void ShowInPlay(bool inPlay) const;
    // Takes the selecting step as a callback, so that different ways to select can share the steps
    // around it.
    void Choose(const Callback<>& select);
    void SelectThisItem();
    void SelectAndTakeSide();
    void StartRunIfNone() const;
    void BuyUpgrade();

    Label m_candidateName;
    Label m_candidateDescription;
    Label m_rarityLabel;
    Image m_politicianIcon;
    Image m_alignmentIcon;
    Widget m_characterImageBox;
    // A colour value, not a widget, unlike the box above.
    Color m_cityImageBox;
    Color m_countryImageBox;
    Widget m_inUseMark;
    Label m_textLevel;
    Widget m_levelObj;
    Ref<ProgressBarBehaviour> m_progressBar;
    Label m_textProgress;
    Widget m_bonusContainer;
    Label m_textBonusBefore;
    Widget m_bonusArrow;
    Label m_textBonusAfter;
    Widget m_buttonsContainer;
    Button m_buttonUse;
    Button m_buttonUseNormal;
    Button m_buttonUpgrade;
    Label m_textUpgrade;
    Label m_textUpgradeCost;
    Image m_upgradeCostIcon;
    Animator m_animator;

    bool m_enable = false;
    int m_originalPositionInParent = 0;
};
}
