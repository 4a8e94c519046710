/*
 * Draws the bank account button and decides when its notification dot shows. Refresh looks the
 * account up once, lets a due reset run, picks a state with DueState and hands it to the base
 * class, whose handlers for the visible states lead to Show. OnClick then acts on the state that
 * the last Refresh left behind. The dot works from BankManager alone and needs no button.
 */
#include "shop/banks/views/BankAccountButton.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "engine/scene/Binder.h"
#include "politics/candidate/CandidateManager.h"
#include "shop/banks/BankManager.h"
#include "shop/banks/views/BankAccountDialogs.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
void DenyAccess()
{
    // Opening can yield no dialog, and then the second line, which names the next reset, has
    // nothing to be queued on.
    if (auto* speech =
            DialogManager::Open<AnnouncementDialog>(NarratorState::idle, Localize("offshore_account_deny_access_1")))
        speech->Queue(NarratorState::idle, Localize("offshore_account_deny_access_2",
                                                    {{"reset", BankManager::instance().LocalizeNextOffshoreReset()}}));
}
}

void BankAccountButton::Bind(Binder& binder)
{
    BehaviouralStatesButton::Bind(binder);
    BIND_OPTIONAL_PARTS(binder, lockedSprite);
    BIND_VALUES(binder, bankAccountName);
}

void BankAccountButton::Refresh()
{
    // The exchange is reached only once the manager is initialized, so an early Refresh doesn't
    // use up the single lookup. After that the account isn't looked up again, even if it wasn't
    // found.
    if (BankManager::instance().initialized && !std::exchange(m_initialized, true))
        ResolveAccount();
    // Runs before the state is chosen, as a reset can turn a cooldown back into an unlocked
    // account.
    if (m_accountConfig)
        BankManager::instance().TryReset();
    currentState = DueState();
    ProcessCurrentState();
}

void BankAccountButton::ResolveAccount()
{
    m_accountConfig = BankManager::instance().GetBankAccountConfig(bankAccountName);
    if (bankAccountName.empty())
        Log::Warning("{}: bank account name is null or empty.", GetTypeName());
    else if (!m_accountConfig)
        Log::Warning("{}: unable to fetch bank account config for {}", GetTypeName(), bankAccountName);
}

// The checks go from strongest to weakest: hidden beats locked, and locked beats the weekly cycle.
// An account below its unlock level shows as locked whether or not it is open this week.
BankAccountButton::STATES BankAccountButton::DueState() const
{
    const BankManager& bank = BankManager::instance();
    if (!m_accountConfig || GameManager::InEvent() || !bank.CandidatePanelButtonCanBeShown())
        return STATES::HIDEN;
    if (CandidateManager::GetLifetimeMaxCandidateLevel(GameMode::Default) < m_accountConfig->levelToUnlock)
        return STATES::LOCKED;
    return bank.OffshoreIsActive() ? STATES::UNLOCKED : STATES::IN_COOLDOWN;
}

// Serves the locked, unlocked and cooldown states alike. The last two differ only in the icon, and
// both show the countdown.
void BankAccountButton::Show(bool locked)
{
    BankManager& bank = BankManager::instance();
    SpriteManager& sprites = SpriteManager::instance();
    view().SetActive(true);
    lockedSprite.SetActive(locked);
    // Asking for the remaining time can itself run a reset and reopen the account, so the icon
    // below is chosen after it.
    SetLabelText(locked ? "" : TimeUtil::FormatTime(bank.TimeUnitlNextOffshoreAccountReset(), 2));
    SetIconSprite(bank.OffshoreIsActive() ? sprites.GetBankAccountIcon(bankAccountName)
                                          : sprites.GetDisabledBankAccountIcon(bankAccountName));
}

void BankAccountButton::OnClick()
{
    // A hidden button matches none of the branches below, so a click on it does nothing.
    if (!BankManager::instance().IsEnabled() || !m_accountConfig)
        return;
    // Deposits go on while the account is shut, so the note names what it holds.
    if (currentState == STATES::LOCKED)
        DialogHelper::DisplayFancyAlert(
            NarratorState::idle,
            Localize("AlertMessage_OffshoreLocked",
                     {{"premium", BankManager::instance().GetBankAccountAmount(*m_accountConfig).ToString()},
                      {"level", std::to_string(m_accountConfig->levelToUnlock)}}));
    else if (currentState == STATES::UNLOCKED)
        DialogManager::Open<OffshoreAccountDialog>(*m_accountConfig);
    else if (currentState == STATES::IN_COOLDOWN)
        DenyAccess();
}

bool BankAccountNotificationDot::ShouldShowRedDot()
{
    const BankManager& bank = BankManager::instance();
    const BankAccountConfig* account = bank.GetBankAccountConfig(BankAccountNames::BANKED_PREMIUM);
    if (!account || !bank.initialized)
        return false;
    // The level has to match exactly: with an unlock level of 5 this holds at 5 but no longer at
    // 6, even if the tutorial was never finished.
    const bool justUnlocked = CandidateManager::GetLifetimeMaxCandidateLevel() == account->levelToUnlock &&
                              !TutorialManager::instance().IsTutorialFinished(TutorialName::BANK_ACCOUNT);
    return justUnlocked || bank.ShouldShowOffshoreAccountRedDot(account->name);
}
}
