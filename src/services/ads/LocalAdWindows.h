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

// A poll that pays for any answer, once a day. What is owed stays on the device until the game has been told of it.
class LocalOffer : public Component
{
public:
    // Nothing, until the latest of them is that old.
    static int TakeCredits(double minimumAge);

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
