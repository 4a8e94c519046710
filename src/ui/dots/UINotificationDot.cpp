/*
 * Shows or hides a red dot on a view and drives its alert animation, touching the animator only
 * when something changed. A second kind of dot, for shop rows, shows at once and goes when its
 * button is clicked.
 */
#include "ui/dots/UINotificationDot.h"

#include "ui/UIUtil.h"

namespace landslide
{
bool UINotificationDot::ShouldShowRedDot()
{
    Log::Error("EMPTY: ShouldShowRedDot");
    return false;
}

void UINotificationDot::MainThreadUpdate()
{
    const Widget dot = UIUtil::SetNotificationDotVisibility(view(), m_displayRedDot);
    if (!dot)
        return;
    // A call into the template costs more than the question: it is told only of a change.
    const bool alert = ShouldAlertRedDot();
    if (std::exchange(m_shownDot, dot) == dot && std::exchange(m_shownAlert, alert) == alert)
        return;
    // When the dot itself is new, the test above stops before it stores the alert, so it is stored
    // here.
    m_shownAlert = alert;
    dot.As<Animator>().SetBool(ANIMATOR_PARAMETER_RED_DOT_ALERT, alert);
}

void FreeShopGridItemDotNotification::Attach(const Widget& row, const Button& button)
{
    auto* dot = row.GetComponent<FreeShopGridItemDotNotification>();
    (dot ? *dot : row->AddComponent<FreeShopGridItemDotNotification>()).Initialize(button);
}

void FreeShopGridItemDotNotification::Initialize(const Button& button)
{
    // The old button is let go before the new one is taken, so attaching a reused row again leaves
    // one handler, on the current button.
    m_button.onClick().RemoveAll(this);
    m_button = button;
    m_button.onClick().Add(this, &FreeShopGridItemDotNotification::Clear);
    UIUtil::SetNotificationDotVisibility(view(), true);
}

void FreeShopGridItemDotNotification::Clear()
{
    UIUtil::SetNotificationDotVisibility(view(), false);
}
}
