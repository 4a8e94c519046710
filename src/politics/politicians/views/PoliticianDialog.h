/*
 * Declares the dialog for a single politician and the one that explains politicians in general.
 * Populate must run before the other public methods of PoliticianDialog, as they work on the
 * politician it stores. The type passed to it selects between offering a level and merely showing
 * the present bonus.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "politics/politicians/Politician.h"
#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
class FancyConfirmDialog;

// UPGRADE shows the button and the bonus before and after; INFO shows the current bonus alone.
enum class PoliticianDialogType
{
    UPGRADE,
    INFO,
};

// One politician at full size. It sells the next level once the copies are there.
class PoliticianDialog : public BaseDialog
{
public:
    void Populate(PoliticianPtr politician, PoliticianDialogType type);
    void RefreshDialog();
    void OnClickUpgrade();
    void OnCloseButtonClick() override;

private:
    void Bind(Binder& binder) override;
    void ShowFigure();
    void ShowBonus() const;
    void ShowMode(PoliticianDialogType type) const;
    void SetBackgroundByRarity(std::string_view rarity) const;
    void UpdateProgressBar(PoliticianDialogType type) const;
    void BuyUpgrade();
    void EnableUpgradeButton() { m_upgradeButton.SetInteractable(true); }

    Widget m_rarityImgBackground;
    // Keyed by rarity in lower case.
    StringMap<Color> m_rarityColors;
    // Fills the progress bar while copies are still being gathered; m_readyColor takes over in
    // UPGRADE mode and at the highest level.
    Color m_collectingColor;
    Color m_readyColor;
    Widget m_politicianTemplateHolder;
    Image m_alignmentIcon;
    Label m_textCurrentLvl;
    Label m_textDescription;
    Label m_textBonusDescription;
    Widget m_currentBonusInfo;
    Label m_textCurrentBonus;
    Widget m_upgradeBonusInfo;
    Label m_textBeforeUpgradeBonus;
    Label m_textAfterUpgradeBonus;
    Slider m_progressBar;
    Label m_textProgress;
    Button m_upgradeButton;
    Label m_textGoldForUpgrade;
    Image m_imageCurrencyForUpgrade;
    Animator m_animationLvlUp;

    PoliticianPtr m_politicianSelected;
    // The figure made by ShowFigure, empty until then, and reused by each refresh.
    Widget m_animationTemplate;
    // The latest upgrade question, kept so that closing this dialog can close it too.
    Ref<FancyConfirmDialog> m_confirmUpgradeDialog;
};

// Explains the politicians.
class PoliticianSummaryDialog : public BaseDialog
{
public:
    static constexpr const char* POLITICIAN_SUMMARY_TITLE = "politician_summary_dialog_title";
    static constexpr const char* POLITICIAN_SUMMARY_DESCRIPTION_PANEL_TITLE =
        "politician_summary_dialog_description_panel_title";
    static constexpr const char* POLITICIAN_SUMMARY_DESCRIPTION_PANEL_DESCRIPTION =
        "politician_summary_dialog_description_panel_desc";

    void Populate();

private:
    void Bind(Binder& binder) override;

    Label m_descriptionPanelTitle;
    Label m_descriptionPanelDescription;
};
}
