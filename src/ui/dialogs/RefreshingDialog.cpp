/*
 * Calls Refresh at a fixed interval, but only while the game is ready.
 */
#include "ui/dialogs/RefreshingDialog.h"

#include "core/lifecycle/GameManager.h"
#include "engine/time/Time.h"

namespace landslide
{
void RefreshingDialog::Update()
{
    // Readiness is tested first, so the timer stands still until then and the first ready frame
    // refreshes at once.
    if (GameManager::IsReady() && Time::Elapsed(m_intervalTimer, UPDATE_INTERVAL))
        Refresh();
}
}
