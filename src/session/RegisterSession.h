#pragma once

namespace landslide
{
void RegisterSession();

// Forgets what outlives the game's restarts, so that the next game in this process starts as a new process would.
void EndSession();
}
