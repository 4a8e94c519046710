/*
 * Adds to a game test fixture the steps that event tests share: launching with the events
 * unlocked, and entering, playing and leaving a world through the buttons that a player taps. The
 * larger steps are built from the smaller ones, and they end in Settle, so that the next tap is
 * not met by a dialog left open.
 */
#pragma once

#include "core/time/TimeManager.h"
#include "economy/resources/ResourceManager.h"
#include "liveops/events/UserEventManager.h"
#include "politics/candidate/CandidateManager.h"
#include "session/user/UserManager.h"
#include "support/GameTest.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
// The shipped events, with a player who may enter them. The tests begin on the first day of one.
template<class Base>
class InEvents : public Base
{
public:
    static UserEventManager& events() { return UserEventManager::instance(); }
    static BigInteger Owned(std::string_view type) { return ResourceManager::instance().GetResource(type); }
    static void Give(std::string_view type, int amount) { ResourceManager::instance().ModifyResource(type, amount); }

    void LaunchUnlocked()
    {
        // A base that is a template parameter is not searched for plain names, hence the this-> on
        // its methods.
        this->LaunchPastOpening();
        WinLevels(UserManager::instance().GetAdvancedFeaturesUnlockLevel());
    }

    // Also puts away whatever the new levels have opened.
    void WinLevels(int levels)
    {
        CandidateManager::instance().GrantLevels(levels);
        Settle();
    }

    void Settle()
    {
        // Closing one dialog may let another open, so it takes three rounds of 0.5, 1.5 seconds of
        // play in all.
        for (int round = 0; round < 3; ++round)
        {
            this->Play(0.5);
            DialogManager::instance().CloseAllActiveDialogs();
        }
    }

    void WaitForMode(GameMode mode)
    {
        // The new mode alone is not enough: the game must also be ready.
        this->PlayUntil([mode] { return GameManager::CurrentMode() == mode && GameManager::IsReady(); });
    }

    void Enter()
    {
        this->Tap("UserEventInfoButton");
        this->Tap("goToEventButton");
        WaitForMode(GameMode::UserEvent);
        Settle();
    }

    // The event's City candidate, a man.
    void ChooseCandidate()
    {
        this->Tap("candidateNav/button");
        this->Tap(World() + "_male_card/buttonUseNormal");
        Settle();
    }

    void Leave()
    {
        this->Tap("UserEventInfoButton");
        this->Tap("backToMainGameButton");
        WaitForMode(GameMode::Default);
        Settle();
    }

    void BeginCampaign(int level)
    {
        LaunchUnlocked();
        Enter();
        ChooseCandidate();
        // Granted last, inside the event and with its candidate chosen.
        WinLevels(level);
    }

    static std::string World() { return events().GetActivatedTemplateName(); }
};
using EventTest = InEvents<GameTest>;
}
