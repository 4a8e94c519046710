/*
 * Fills a dialog with one politician and sells its next level. Populate is the one way in: it
 * stores the politician, then the Show and Update helpers read it back from m_politicianSelected,
 * so it has to be set before they run. An upgrade goes from OnClickUpgrade through a confirm
 * dialog to BuyUpgrade, which redraws everything through RefreshDialog. A second, smaller dialog
 * only shows fixed explanatory texts.
 */
#include "politics/politicians/views/PoliticianDialog.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "items/ItemManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/views/CandidateFigure.h"
#include "politics/politicians/PoliticianEvents.h"
#include "politics/politicians/PoliticianManager.h"
#include "politics/politicians/views/PoliticianViewUtil.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/FancyDialogs.h"

namespace landslide
{
using namespace PoliticianViewUtil;

// A new widget or colour member has to be listed in these calls as well as declared.
void PoliticianDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, m_rarityImgBackground, m_politicianTemplateHolder, m_alignmentIcon, m_textCurrentLvl,
               m_textDescription, m_animationLvlUp, m_progressBar, m_textProgress);
    BIND_PARTS(binder, m_textBonusDescription, m_currentBonusInfo, m_textCurrentBonus, m_upgradeBonusInfo,
               m_textBeforeUpgradeBonus, m_textAfterUpgradeBonus);
    BIND_PARTS(binder, m_upgradeButton, m_textGoldForUpgrade, m_imageCurrencyForUpgrade);
    BIND_VALUES(binder, m_rarityColors, m_collectingColor, m_readyColor);
    BIND_HANDLERS(binder, &PoliticianDialog::OnClickUpgrade);
}

// The politician must not be null, as it is dereferenced at once. It comes by value because
// RefreshDialog passes m_politicianSelected itself: the parameter is then a copy, and moving it
// back is harmless. PoliticianDialogOpen is raised on a refresh too, not just on the first
// opening.
void PoliticianDialog::Populate(PoliticianPtr politician, PoliticianDialogType type)
{
    m_politicianSelected = std::move(politician);
    SetTitleText(m_politicianSelected->LocalizedName);
    m_textDescription.SetText(m_politicianSelected->LocalizedDescription);
    m_textCurrentLvl.SetText(std::to_string(m_politicianSelected->GetLevel()));
    ShowFigure();
    ShowBonus();
    ShowMode(type);
    SetBackgroundByRarity(m_politicianSelected->itemConfig.rarity);
    UpdateProgressBar(type);
    PoliticianEvents::PoliticianDialogOpen();
}

// Chooses the mode afresh, since a level just bought may leave too few copies for the next one.
void PoliticianDialog::RefreshDialog()
{
    Populate(m_politicianSelected,
             m_politicianSelected->CanUpgrade ? PoliticianDialogType::UPGRADE : PoliticianDialogType::INFO);
}

// The side matters only while it can still be chosen.
void PoliticianDialog::ShowFigure()
{
    // The figure is created once and kept, so that a refresh after an upgrade does not stack a
    // second one on top. Without a template the holder stays empty.
    if (const Template figure = PoliticianManager::GetPoliticianAnimationTemplate(*m_politicianSelected);
        figure && !m_animationTemplate)
        m_animationTemplate = UIUtil::AddChildAndDontMove(m_politicianTemplateHolder, figure);
    if (CandidateManager::instance().HasStarted())
        m_alignmentIcon.SetActive(false);
    else
        ShowAlignmentIcon(*m_politicianSelected, m_alignmentIcon);
}

// Fills the labels of both modes, and ShowMode decides which are seen. With a "percent" option of
// 5 at level 2, the current and "before" labels read "10 %" and the "after" label "15 %".
void PoliticianDialog::ShowBonus() const
{
    const ItemConfig& card = m_politicianSelected->itemConfig;
    const int level = m_politicianSelected->GetLevel();
    const std::string bonus = GetPoliticianEffectValueAtLevel(card, level, " %");
    m_textBonusDescription.SetText(
        Localize("politician_bonus", {{"effect", ItemManager::LocalizePoliticianItemEffectDescription(card)}}));
    m_textCurrentBonus.SetText(bonus);
    m_textBeforeUpgradeBonus.SetText(bonus);
    m_textAfterUpgradeBonus.SetText(GetPoliticianEffectValueAtLevel(card, level + 1, " %"));
}

// The current bonus and the before-and-after pair exclude each other. The price is filled in
// either mode, though it belongs to the upgrade.
void PoliticianDialog::ShowMode(PoliticianDialogType type) const
{
    const bool upgrade = type == PoliticianDialogType::UPGRADE;
    m_upgradeButton.SetActive(upgrade);
    m_upgradeBonusInfo.SetActive(upgrade);
    m_currentBonusInfo.SetActive(!upgrade);
    ShowUpgradePrice(*m_politicianSelected, m_textGoldForUpgrade, m_imageCurrencyForUpgrade);
}

// The colours are looked up in lower case, so "Rare" finds the entry "rare". A rarity without an
// entry keeps the background's present colour.
void PoliticianDialog::SetBackgroundByRarity(std::string_view rarity) const
{
    if (rarity.empty())
        Log::Error("Rarity is Null of Empty");
    else if (!m_rarityImgBackground)
        Log::Error("Rarity reference is null");
    else if (const Color* color = m_rarityColors.Find(Strings::ToLower(rarity)))
        m_rarityImgBackground.SetColor(*color);
}

// At the highest level the bar is set to 1 of 1, which shows it full without asking for the cost
// of a further level. Below that it counts copies: 3 owned of 5 needed fills three fifths.
void PoliticianDialog::UpdateProgressBar(PoliticianDialogType type) const
{
    const Politician& card = *m_politicianSelected;
    m_progressBar.SetMaximum(card.IsMaxLevel() ? 1 : static_cast<float>(card.GetCurrentAmountCost()));
    m_progressBar.SetValue(card.IsMaxLevel() ? 1 : static_cast<float>(card.GetAmount()));
    m_progressBar.Set("fillColor",
                      card.IsMaxLevel() || type == PoliticianDialogType::UPGRADE ? m_readyColor : m_collectingColor);
    m_textProgress.SetText(DescribeCopies(card));
}

// The button stays off while the question is open, so a second tap cannot open another. Both
// answers must switch it on again: BuyUpgrade does so itself, and declining calls
// EnableUpgradeButton.
void PoliticianDialog::OnClickUpgrade()
{
    m_upgradeButton.SetInteractable(false);
    m_confirmUpgradeDialog = ConfirmUpgrade(*m_politicianSelected, {this, &PoliticianDialog::BuyUpgrade},
                                            {this, &PoliticianDialog::EnableUpgradeButton});
}

// Switches the button on first, because the early return after a failed purchase would otherwise
// leave it dead.
void PoliticianDialog::BuyUpgrade()
{
    EnableUpgradeButton();
    // The qualified name is needed: inside the class, plain BuyUpgrade would mean this method.
    if (!PoliticianViewUtil::BuyUpgrade(*m_politicianSelected))
        return;
    RefreshDialog();
    m_animationLvlUp.Play("levelup");
    // Null when the figure has no CandidateFigure; the level-up animation and the sound play all
    // the same.
    if (const auto* figure = m_animationTemplate.GetComponent<CandidateFigure>())
        figure->PlayOnce("rankup");
    AudioManager::instance().Play("purchase_upgrade");
}

void PoliticianDialog::OnCloseButtonClick()
{
    // The question's callbacks point at this dialog, so it is closed first rather than left open
    // behind it. It may have been answered already, hence the IsClosed test.
    if (m_confirmUpgradeDialog && !m_confirmUpgradeDialog->IsClosed())
        m_confirmUpgradeDialog->Close();
    BaseDialog::OnCloseButtonClick();
}

void PoliticianSummaryDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, m_descriptionPanelTitle, m_descriptionPanelDescription);
}

void PoliticianSummaryDialog::Populate()
{
    SetTitleText(Localize(POLITICIAN_SUMMARY_TITLE));
    m_descriptionPanelTitle.SetText(Localize(POLITICIAN_SUMMARY_DESCRIPTION_PANEL_TITLE));
    m_descriptionPanelDescription.SetText(Localize(POLITICIAN_SUMMARY_DESCRIPTION_PANEL_DESCRIPTION));
}
}
