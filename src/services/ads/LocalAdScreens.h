#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
// Covers the game until the service takes it away.
class LocalAdScreen : public Component
{
public:
    bool dismissed = false;
    bool completed = false;

    void OnCloseClick() { dismissed = true; }

protected:
    void Bind(Binder& binder) override;
};

// Plays for a few seconds and ends by itself; the player may leave sooner.
class LocalCommercial : public LocalAdScreen
{
    void Bind(Binder& binder) override;
    void Update() override;

    Slider m_progress;
    float m_duration = 0;
    float m_played = 0;
};

class LocalOfferWall : public LocalAdScreen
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
