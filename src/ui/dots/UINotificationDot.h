#pragma once

#include "core/lifecycle/BackgroundProcess.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
// Asks a question every few seconds, and shows a red dot on its own view while the answer is yes.
// Each feature derives its dots from this one, next to its own views.
class UINotificationDot : public BackgroundProcess
{
public:
    static constexpr const char* ANIMATOR_PARAMETER_RED_DOT_ALERT = "RedDotAlert";

    float GetProcessInterval() const override { return 5; }
    virtual bool ShouldShowRedDot();
    virtual bool ShouldAlertRedDot() { return false; }

protected:
    void MainThreadUpdate() override;
    void BackgroundThreadUpdate() override { m_displayRedDot = ShouldShowRedDot(); }

private:
    bool m_displayRedDot = false;
    Widget m_shownDot;
    bool m_shownAlert = false;
};

// Marks a free shop item until its button is clicked.
class FreeShopGridItemDotNotification : public Component
{
public:
    // Adds the component to the row unless it has one, so a row may call this at every refresh.
    static void Attach(const Widget& row, const Button& button);

    void Initialize(const Button& button);
    void Clear();

private:
    Button m_button;
};
}
