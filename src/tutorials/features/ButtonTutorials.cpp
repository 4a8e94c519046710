/*
 * Drives four lessons built around a button or an offer. The ads and spells lessons keep a hand on
 * a control and read the player's saved logs or stats to learn whether the deed is done. The speed
 * boost lesson is a chain of callbacks: speech, then a dialog, then Buy or Decline, either of
 * which finishes it. The Brimwell lesson only adds a step after the usual finish.
 */
#include "tutorials/features/ButtonTutorials.h"

#include "economy/speedboost/InvestmentSpeedBoostConfig.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "items/spells/views/SpellGridItem.h"
#include "liveops/ads/views/AdButton.h"
#include "politics/candidate/views/CandidateDialog.h"
#include "session/publisher/BrimwellManager.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopManager.h"
#include "tutorials/TutorialScreen.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/shell/PointsPanel.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
// Bound to no tutorial, because Buy finishes the lesson without waiting for the shop's answer.
void OnPurchaseComplete(const ShopItemConfig& item, bool success)
{
    if (success)
        ShopManager::SendShopItemPurchasedPlayerEvent(item);
}
}

Task AdsTutorial::Initialize()
{
    // Added before the base is awaited, so that a tap during its start already finishes the
    // lesson.
    AdButton::Events::OnAdButtonClick.Add(this, &AdsTutorial::FinishOnButtonClick);
    co_await PointerGuidedNarratorTutorial::Initialize();
}

void AdsTutorial::Update()
{
    PointerGuidedNarratorTutorial::Update();
    // Comes after the base's update, so that a hand placed in this frame gets the angle too.
    m_buttonPointer.Set("angle", TutorialPointer::FROM_BELOW);
}

bool AdsTutorial::CheckIsFinished()
{
    const auto* watched = UserManager::instance().GetGameLogsByType("ads", GameMode::Default);
    // No log and an empty log both mean unwatched; a single entry is enough.
    return watched && !watched->empty();
}

Widget AdsTutorial::GetButtonPointerTarget()
{
    return PointsPanel::instance ? PointsPanel::instance->adContainer.FindFirst<Button>() : Widget();
}

bool SpellsTutorial::hasCastSpell() const
{
    return UserManager::instance().GetSavedStatAllValue("spell_cast_count_all") > 0;
}

void SpellsTutorial::Refresh()
{
    // A count already above zero finishes the lesson without moving the hand.
    hasCastSpell() ? OnFinished(true) : RefreshPointer();
}

void SpellsTutorial::RefreshPointer()
{
    const Widget row = CandidateDialog::instance ? CandidateDialog::instance->spellsGridLayoutGroup : Widget();
    // Without the row, a finished opening or a spell in the row this is null, and PointAt then
    // takes the hand away.
    const auto* spell =
        row && TutorialManager::instance().IsFTUEFinished() ? row->GetComponentInChildren<SpellGridItem>() : nullptr;
    m_pointer.PointAt(spell ? spell->view() : Widget());
    // Set after PointAt, which builds a new hand from the template whenever the target changes.
    if (!UIManager::IsMobile())
        m_pointer.view().Set("angle", TutorialPointer::FROM_BELOW);
}

Task InvestmentSpeedBoostTutorial::Initialize()
{
    initialized = true;
    if (AnnouncementDialog* speech = GiveAgainIfCutShort(Say(NarratorState::idle, "ftue_investment_speed_boost_1",
                                                             {this, &InvestmentSpeedBoostTutorial::ShowBuyDialog})))
        speech->Queue(NarratorState::idle, Localize("ftue_investment_speed_boost_2"), "", false, false);
    // The task ends here but the lesson does not: it runs on through the speech's callback until
    // Buy or Decline calls OnFinished.
    co_return;
}

Task InvestmentSpeedBoostTutorial::InternalShowBuyDialog()
{
    co_await NextFrame();
    // Shared by the cancel and close buttons, so that leaving the dialog either way also finishes
    // the lesson.
    const Callback<> decline{this, &InvestmentSpeedBoostTutorial::Decline};
    DialogHelper::DisplayFancyConfirm({.messageText = Localize("ftue_investment_speed_boost_3"),
                                       .acceptButtonText = Localize("Buy"),
                                       .acceptButtonCallback = {this, &InvestmentSpeedBoostTutorial::Buy},
                                       .cancelButtonText = Localize("Close"),
                                       .cancelButtonCallback = decline,
                                       .closeButtonCallback = decline,
                                       .forceClose = true});
}

void InvestmentSpeedBoostTutorial::Buy()
{
    if (DialogGrid::instance)
        DialogGrid::instance->ShowIndex(MainPage::SHOP, true);
    const auto& boost = InvestmentSpeedBoostManager::instance().config;
    // Without a boost config or a matching item nothing is bought, yet the lesson still finishes
    // below.
    if (const auto* item = boost ? ShopManager::instance().GetShopItemConfig(boost->tutorialShopItem) : nullptr)
        ShopManager::instance().PurchaseShopItem(*item, "InvestmentSpeedBoostTutorial", OnPurchaseComplete);
    OnFinished(true);
}

void BrimwellTutorial::OnFinished(bool track)
{
    NarratorTutorial::OnFinished(track);
    BrimwellManager::instance().ShowRegistrationBox();
}
}
