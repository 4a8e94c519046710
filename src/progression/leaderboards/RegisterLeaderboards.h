/*
 * Declares the one call that registers the leaderboards' managers, scores and views.
 */
#pragma once

namespace landslide
{
void RegisterLeaderboards();
}
