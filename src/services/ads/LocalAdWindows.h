#pragma once

#include "services/ServiceWindow.h"

namespace landslide
{
// Plays for a few seconds and closes by itself; the player may leave sooner.
class LocalCommercial : public ServiceWindow
{
public:
    Callback<> onCompleted;

private:
    void Bind(Binder& binder) override;
    void Update() override;

    Slider m_progress;
    float m_duration = 0;
    float m_played = 0;
};

class LocalOfferWall : public ServiceWindow
{
};

// A poll that pays for any answer, once a day. What is owed stays on the device until the game confirms that a save
// holds it. The device counts every credit ever earned in a ledger of its own, so that a report names how far it goes.
class LocalOffer : public Component
{
public:
    // The record of what is owed: "credits", "totalCredits" and "ledger". Empty while nothing is, or until the latest
    // credit is that old.
    static Dictionary OwedCredits(double minimumAge);
    // What was earned after the record stays owed.
    static void Confirm(const Dictionary& record);

    void OnAnswerClick();

private:
    void Bind(Binder& binder) override;
    void Awake() override { Refresh(); }
    void Refresh();
    bool IsAnsweredToday() const;

    Widget m_answers;
    Widget m_thanks;
    std::string m_topic;
    int m_credits = 0;
};
}
