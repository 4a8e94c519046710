#include "ui/dialogs/RefreshingDialog.h"

#include "core/lifecycle/GameManager.h"
#include "engine/time/Time.h"

namespace landslide
{
void RefreshingDialog::Update()
{
    if (!GameManager::IsReady())
        return;
    m_intervalTimer += Time::DeltaTime();
    if (m_intervalTimer < UPDATE_INTERVAL)
        return;
    m_intervalTimer = 0;
    Refresh();
}
}
