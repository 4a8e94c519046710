/*
 * Draws one politician as a card in the selection grid and handles its use, upgrade and detail
 * taps. Populate looks the politician up, draws the card and subscribes to events; from then on
 * UpdateStarInfo redraws what depends on level, copies and the run in progress. Several steps
 * write the state of the same two use buttons, so their order decides the result. A use tap passes
 * through Choose, which may first ask about the side, and ends in SelectThisItem, which hands the
 * politician to the manager and starts a run if there is none.
 */
#include "politics/politicians/views/SelectPoliticianGridItem.h"

#include "core/assets/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "items/ItemsConfig.h"
#include "politics/AlignmentUtil.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/candidate/views/SelectCandidateGridItem.h"
#include "politics/politicians/PoliticianEvents.h"
#include "politics/politicians/PoliticianManager.h"
#include "politics/politicians/views/PoliticianDialog.h"
#include "politics/politicians/views/PoliticianViewUtil.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/widgets/ProgressBarBehaviour.h"

namespace landslide
{
using namespace PoliticianViewUtil;

void SelectPoliticianGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, m_candidateName, m_candidateDescription, m_rarityLabel, m_politicianIcon, m_alignmentIcon,
               m_characterImageBox, m_inUseMark, m_textLevel, m_levelObj, m_progressBar, m_textProgress, m_animator);
    BIND_PARTS(binder, m_bonusContainer, m_textBonusBefore, m_bonusArrow, m_textBonusAfter);
    BIND_PARTS(binder, m_buttonsContainer, m_buttonUse, m_buttonUseNormal, m_buttonUpgrade, m_textUpgrade,
               m_textUpgradeCost, m_upgradeCostIcon);
    BIND_VALUES(binder, m_cityImageBox, m_countryImageBox);
    BIND_HANDLERS(binder, &SelectPoliticianGridItem::OnClickUse,
                  &SelectPoliticianGridItem::DirectSelectionForDefaultGame, &SelectPoliticianGridItem::OnClickUpgrade,
                  &SelectPoliticianGridItem::OnClickDetails, &SelectPoliticianGridItem::MoveTolastPositionInHierarchy,
                  &SelectPoliticianGridItem::ActiveAlignmentIcon);
}

void SelectPoliticianGridItem::Populate(const ItemConfig& itemConfig)
{
    politician = PoliticianManager::instance().GetPoliticianByConfig(itemConfig);
    // Leaves before the subscriptions below, because the handlers UpdateBar and RefreshGridItemUI
    // use politician without testing it.
    if (!politician)
        return Log::Warning("Error on Populate PoliticianGridItem");
    object().SetName(itemConfig.name + "_card");
    RefreshGridItemUI();
    // Copies, resources or the card in play may have changed while the panel was closed. The
    // event's bool is not needed here.
    PoliticianEvents::OnOpenPoliticianSelectionPanel.Add(this, [this](bool) { UpdateStarInfo(); });
    // Every populated card hears of every upgrade, and UpdateBar sorts out whether it was its own.
    PoliticianEvents::OnPoliticianUpgrade.Add(this, &SelectPoliticianGridItem::UpdateBar);
    PoliticianEvents::OnRetirementClaim.Add(this, &SelectPoliticianGridItem::RefreshGridItemUI);
}

void SelectPoliticianGridItem::RefreshGridItemUI()
{
    ShowIdentity();
    // A card without a side keeps its name and pictures, but the steps below are skipped, since
    // they depend on the alignment.
    if (politician->itemConfig.alignment.empty())
        return Log::Error("Error: Politician ({}) config dont have Alignment", politician->name());
    ShowAlignmentIcon(*politician, m_alignmentIcon);
    // Must be noted before UpdateStarInfo, which ends by moving the card back to this index.
    m_originalPositionInParent = object().GetSiblingIndex();
    UpdateStarInfo();
    SetTypeOfLoadingItem();
    SetCandidateButtonImage();
}

void SelectPoliticianGridItem::ShowIdentity() const
{
    const std::string& name = politician->name();
    SpriteManager& sprites = SpriteManager::instance();
    m_candidateName.SetText(politician->LocalizedName);
    // In an event the description has a key built from the name: "Mayor_star" looks up
    // "politician_star_description_mayor_star".
    m_candidateDescription.SetText(GameManager::InEvent()
                                       ? Localize("politician_star_description_" + Strings::ToLower(name))
                                       : politician->LocalizedDescription);
    // In an event, cards other than starters borrow the endorsement icon filed under the name
    // without "_star", so "mayor_star" uses that of "mayor".
    m_politicianIcon.SetSprite(GameManager::InEvent() && !politician->IsStarter()
                                   ? sprites.GetEndorsementIcon(Strings::Replace(name, "_star", ""))
                                   : sprites.GetItemIcon(name));
}

// A card that cannot be upgraded is plain: it shows its side and one button.
void SelectPoliticianGridItem::SetTypeOfLoadingItem() const
{
    const ItemConfig& item = politician->itemConfig;
    // Two things make a card plain: the system being inactive, or the item being marked isNonStar.
    const bool full = PoliticianManager::instance().IsSystemActive() && !item.isNonStar;
    // The progress bar is optional, so an empty Widget takes its place in the list when there is
    // none.
    for (const Widget& part :
         {m_levelObj, m_buttonsContainer, m_bonusContainer, m_progressBar ? m_progressBar->view() : Widget()})
        part.SetActive(full);
    m_buttonUseNormal.SetActive(!full);
    // One label serves both kinds of card: it shows the rarity on a full one and the side on a
    // plain one.
    m_rarityLabel.SetText(full ? Localize("rarity_name_" + Strings::ToLower(item.rarity))
                               : AlignmentUtil::GetLocalizedAlignmentName(Strings::ToLower(item.alignment)));
    view().Set("rarity", full ? Strings::ToLower(item.rarity) : "");
}

// A side that is neither of these two leaves the box in its present colour.
void SelectPoliticianGridItem::SetCandidateButtonImage() const
{
    if (politician->CheckAlignment(AlignmentUtil::CITY_ALIGNMENT))
        m_characterImageBox.SetColor(m_cityImageBox);
    else if (politician->CheckAlignment(AlignmentUtil::COUNTRY_ALIGNMENT))
        m_characterImageBox.SetColor(m_countryImageBox);
}

void SelectPoliticianGridItem::UpdateStarInfo()
{
    if (!politician)
        return;
    const PoliticianManager& manager = PoliticianManager::instance();
    const int level = politician->GetLevel();
    // Has to come before UpdateProgressBar, which replaces the price with a "maxed out" text at
    // the highest level.
    ShowUpgradePrice(*politician, m_textUpgradeCost, m_upgradeCostIcon);
    m_buttonUpgrade.SetInteractable(politician->CheckIfCanBuyUpgrade());
    m_textBonusBefore.SetText(GetPoliticianEffectValueAtLevel(politician->itemConfig, level, "%"));
    m_textBonusAfter.SetText(GetPoliticianEffectValueAtLevel(politician->itemConfig, level + 1, "%"));
    m_textLevel.SetText(Localize("politician_level", {{"level", std::to_string(level)}}));
    const bool inPlay = IsInPlay();
    // While the system is inactive, only starters are on offer.
    view().SetActive(manager.IsSystemActive() || politician->IsStarter());
    UpdateProgressBar();
    // From here on the order counts, as each step overwrites the use buttons. Ownership may switch
    // one on, ShowInPlay then sets both, and in an event the rule of sides sets both again. The
    // card in play therefore needs a last call to end up switched off.
    ShouldBeEnable();
    ShowInPlay(inPlay);
    if (GameManager::InEvent())
        DisableUseButton();
    // The event's rule of sides may have offered it again.
    if (inPlay)
        ShowInPlay(true);
    object().SetSiblingIndex(m_originalPositionInParent);
}

// The price of another card's level may have left too little for this one's.
void SelectPoliticianGridItem::UpdateBar(const Politician& upgraded)
{
    // For another card's upgrade it is enough to test the price again; the full redraw and the
    // animation belong to the upgraded card.
    if (!upgraded.EqualName(politician->name()))
        return m_buttonUpgrade.SetInteractable(politician->CheckIfCanBuyUpgrade());
    UpdateStarInfo();
    m_animator.Play("upgraded");
}

void SelectPoliticianGridItem::UpdateProgressBar() const
{
    const bool maxed = politician->IsMaxLevel();
    if (m_progressBar)
    {
        // At the highest level 1 of 1 shows a full bar; otherwise 3 copies of 5 are shown as such.
        m_progressBar->SetMaxValue(maxed ? 1 : static_cast<float>(politician->GetCurrentAmountCost()));
        m_progressBar->SetCurrentValue(maxed ? 1 : static_cast<float>(politician->GetAmount()));
    }
    m_textProgress.SetText(DescribeCopies(*politician));
    // The element type is spelled out because icons and labels are different types, from which a
    // braced list could not deduce a common one.
    for (const Widget& part :
         std::initializer_list<Widget>{m_upgradeCostIcon, m_textUpgrade, m_bonusArrow, m_textBonusAfter})
        part.SetActive(!maxed);
    // The cost label is not among the parts hidden above, so it stays visible and carries this
    // text in place of a price.
    if (maxed)
        m_textUpgradeCost.SetText(Localize("MaxedOutStar"));
    politician->CheckIfCanEnableUpgrade();
}

// Only ever switches the button on; switching off is left to ShowInPlay and DisableUseButton. The
// result is kept in m_enable, which OnClickUse tests for itself.
void SelectPoliticianGridItem::ShouldBeEnable()
{
    m_enable = politician->CheckIfShouldBeEnable();
    if (m_enable)
        m_buttonUse.SetInteractable(true);
    view().Set("owned", m_enable);
}

// The card chosen last, or, where none was, as in a campaign begun before cards could be chosen, the starter who
// matches the candidate.
bool SelectPoliticianGridItem::IsInPlay() const
{
    const CandidateManager& candidate = CandidateManager::instance();
    // Before a run has started no card is in play, even if one is already selected.
    if (!candidate.HasStarted())
        return false;
    // A selection settles the matter for every card, so the starter rule below is not tried when
    // another card is selected.
    if (const PoliticianPtr selected = PoliticianManager::instance().GetSelectedPolitician())
        return selected->EqualName(politician->name());
    const ItemConfig& item = politician->itemConfig;
    return politician->IsStarter() && politician->CheckAlignment(candidate.GetAlignment()) &&
           item.gender == candidate.GetGender();
}

// The candidate in play is not offered again: its buttons say so and take no tap.
void SelectPoliticianGridItem::ShowInPlay(bool inPlay) const
{
    // Passing false does more than clear the mark: it also switches both buttons on. A card that
    // is not owned can thus look tappable, and OnClickUse is what turns the tap away.
    m_inUseMark.SetActive(inPlay);
    view().Set("inPlay", inPlay);
    m_buttonUse.SetInteractable(!inPlay);
    m_buttonUseNormal.SetInteractable(!inPlay);
}

// Sets both buttons either way, so it can also switch them on. During a run a card of the other
// side is refused; before one, either side will do. Cards marked isNonStar skip the ownership
// test.
void SelectPoliticianGridItem::DisableUseButton() const
{
    const CandidateManager& candidate = CandidateManager::instance();
    const bool ownSide = !candidate.HasStarted() || politician->CheckAlignment(candidate.GetAlignment());
    const bool usable = ownSide && (politician->itemConfig.isNonStar || politician->CheckIfShouldBeEnable());
    m_buttonUse.SetInteractable(usable);
    m_buttonUseNormal.SetInteractable(usable);
}

void SelectPoliticianGridItem::OnClickUse()
{
    if (!m_enable)
        return;
    const CandidateManager& candidate = CandidateManager::instance();
    // During a run the side is fixed on this path, so a card of the other side brings an alert
    // naming the candidate's side instead of a selection.
    if (!candidate.HasStarted() || politician->CheckAlignment(candidate.GetAlignment()))
        Choose({this, &SelectPoliticianGridItem::SelectThisItem});
    else
        DialogHelper::DisplayAlert(
            Localize("Cant_Use_Politician_Title"),
            Localize("Cant_Use_Politician_Description",
                     {{"side", AlignmentUtil::GetLocalizedAlignmentName(candidate.GetAlignment())}}));
}

// Unlike OnClickUse, this does not turn away a card of the other side: SelectAndTakeSide gives the
// candidate the card's alignment.
void SelectPoliticianGridItem::DirectSelectionForDefaultGame()
{
    if (politician)
        Choose({this, &SelectPoliticianGridItem::SelectAndTakeSide});
}

// Runs select at once, unless this is the player's first choice of a side. In that case select is
// handed on inside the callback of ConfirmFirstAlignment.
void SelectPoliticianGridItem::Choose(const Callback<>& select)
{
    if (!IsFirstAlignmentChoice())
        return select();
    Log::Info("OnClickUse first time user");
    // The lambda holds its own copy of select, since the parameter is a reference that may be gone
    // by the time the player answers.
    ConfirmFirstAlignment(politician->itemConfig.alignment, {this, [this, select]
                                                             {
                                                                 // Raised on the first choice only, and before the
                                                                 // selection takes effect.
                                                                 PoliticianEvents::PoliticianGridItemSelected(*this);
                                                                 select();
                                                             }});
}

// During a run this changes just the politician in use; without one, the card also becomes the
// candidate of a new run.
void SelectPoliticianGridItem::SelectThisItem()
{
    PoliticianManager::instance().UsePolitician(politician);
    StartRunIfNone();
}

void SelectPoliticianGridItem::SelectAndTakeSide()
{
    // The side is set first, so that everything SelectThisItem sets off already finds the new
    // alignment.
    CandidateManager::instance().SetAlignment(politician->itemConfig.alignment);
    SelectThisItem();
}

// The new candidate takes name, side and gender from the card. A run already under way is left
// alone.
void SelectPoliticianGridItem::StartRunIfNone() const
{
    if (const ItemConfig& item = politician->itemConfig; !CandidateManager::instance().HasStarted())
        StartCandidate({item.name, item.alignment, item.gender});
}

// No decline callback is passed, because the card, unlike the dialog, does not lock its button
// while the question is open.
void SelectPoliticianGridItem::OnClickUpgrade()
{
    if (politician)
        ConfirmUpgrade(*politician, {this, &SelectPoliticianGridItem::BuyUpgrade});
}

void SelectPoliticianGridItem::BuyUpgrade()
{
    // The redraw is not missing: the purchase raises the upgrade event, which reaches this card
    // through UpdateBar. Only the sound is left to do here.
    if (PoliticianViewUtil::BuyUpgrade(*politician))
        AudioManager::instance().Play("purchase_upgrade");
}

// A plain card has nothing more to show, so a tap on its picture uses it.
void SelectPoliticianGridItem::OnClickDetails()
{
    // The plain button being active is what marks a plain card. Its interactable state is tested
    // too, or a tap on the picture would get past a button that is switched off, as on the card in
    // play.
    if (m_buttonUseNormal.IsActive())
    {
        if (m_buttonUseNormal.IsInteractable())
            OnClickUse();
    }
    else if (politician)
        DialogManager::Open<PoliticianDialog>(politician, politician->CheckIfCanEnableUpgrade()
                                                              ? PoliticianDialogType::UPGRADE
                                                              : PoliticianDialogType::INFO);
}
}
