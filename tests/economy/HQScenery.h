#pragma once

#include "economy/investments/views/InvestmentsDialog.h"

namespace landslide
{
// HQ's scenery covers the page down to its foot, so that no bare page shows below the street.
inline bool SceneryReachesThePageFoot(const InvestmentsDialog& hq)
{
    const auto foot = [](const Widget& widget) { return widget.stagePosition().y - widget.size().y / 2; };
    return foot(hq.background) <= foot(hq.view()) + 1;
}
}
