#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
struct UserEventScheduleConfig;

// For the tabs that lead to a live event. Without a schedule, or its template, the picture stays as it is.
void ShowEventIcon(Image& icon, const UserEventScheduleConfig* schedule);
}
