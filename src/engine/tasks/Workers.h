#pragma once

#include "engine/base/Signal.h"

namespace landslide::Workers
{
// The work must share nothing with the main thread.
void Run(std::function<void()> work);

// From any thread: runs the action on the main thread at the start of a later frame, in the order posted.
void PostToMainThread(Callback<> action);

bool IsMainThread();

// For the main loop.
void RunPosted();
void Shutdown();
}
