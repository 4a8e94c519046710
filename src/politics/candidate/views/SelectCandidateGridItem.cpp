/*
 * Lets the player pick a candidate from a row and shows the icon of the chosen alignment behind
 * the screen. A click goes through ConfirmFirstAlignment, which may ask first, to StartCandidate,
 * which makes the choice in CandidateManager. PartyBackgroundPanel listens to that manager's
 * alignment callbacks and redraws its icon, so the rows and the panel do not need to know each
 * other.
 */
#include "politics/candidate/views/SelectCandidateGridItem.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/stats/StatConstants.h"
#include "engine/scene/Binder.h"
#include "politics/AlignmentUtil.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
bool IsFirstAlignmentChoice()
{
    // Event choices are not asked about, and a saved count above 0 means that an alignment has
    // been chosen before.
    return !GameManager::InEvent() &&
           UserManager::instance().GetSavedStatAllValue(StatConstants::STAT_ALIGNMENT_SELECT_ANY) <= 0;
}

void ConfirmFirstAlignment(std::string_view alignment, const Callback<>& choose)
{
    if (!IsFirstAlignmentChoice())
        return choose();
    DialogHelper::DisplayFancyConfirm(
        {.titleText = Localize("ConfirmAlignment_Title"),
         .messageText =
             Localize("ConfirmAlignment_Body", {{"name", AlignmentUtil::GetLocalizedAlignmentName(alignment)}}),
         .acceptButtonCallback = choose},
        NarratorState::idle, alignment);
}

void StartCandidate(const CandidateItemConfig& candidate)
{
    CandidateManager::instance().SelectCandidate(candidate);
    // The event tutorial comes after the selection, so that it finds the candidate already chosen.
    if (GameManager::InEvent())
        TutorialManager::instance().TryTriggerTutorial(TutorialName::USER_EVENT_INTRO);
}

void SelectCandidateGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, candidateName, candidateIcon, buttonImage);
    BIND_VALUES(binder, cityBackground, countryBackground);
    BIND_HANDLERS(binder, &SelectCandidateGridItem::OnClick);
}

// The two sides face each other.
void SelectCandidateGridItem::Populate(const CandidateItemConfig& candidate)
{
    // Keeps the address and not a copy, so the candidate's config must outlive the row; OnClick
    // reads it later.
    config = &candidate;
    const bool city = candidate.alignment == AlignmentUtil::CITY_ALIGNMENT;
    candidateName.SetText(Strings::ToUpper(Localize("candidate_name_" + candidate.name)));
    candidateIcon.SetSprite(SpriteManager::instance().GetItemIcon(candidate.name));
    // A negative horizontal scale mirrors the icon, here for the city side.
    candidateIcon.SetScale({city ? -1.0f : 1.0f, 1});
    // A candidate of neither alignment keeps the colour that the button already has.
    if (city || candidate.alignment == AlignmentUtil::COUNTRY_ALIGNMENT)
        buttonImage.SetColor(city ? cityBackground : countryBackground);
}

void SelectCandidateGridItem::OnClick()
{
    if (config)
        ConfirmFirstAlignment(config->alignment, {this, [this] { StartCandidate(*config); }});
}

void PartyBackgroundPanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, backgroundPartyIcon);
}

void PartyBackgroundPanel::Awake()
{
    CandidateManager::instance().onAlignmentUpdatedCallbacks.Add(this, &PartyBackgroundPanel::UpdateBackground);
}

void PartyBackgroundPanel::Start()
{
    // Hidden until the game has booted, because the alignment is not read before then.
    backgroundPartyIcon.SetActive(false);
    StartTask(ShowAfterBoot());
}

Task PartyBackgroundPanel::ShowAfterBoot()
{
    co_await Until([] { return GameManager::instance().initialized; });
    UpdateBackground();
}

void PartyBackgroundPanel::UpdateBackground()
{
    const bool aligned = CandidateManager::instance().HasAnyAlignment();
    // Without an alignment the old picture is cleared as well as hidden, so that it cannot show
    // again later.
    backgroundPartyIcon.SetSprite(aligned ? SpriteManager::instance().GetAlignmentIcon() : Sprite());
    backgroundPartyIcon.SetActive(aligned);
}
}
