/*
 * Declares the one call that registers the live operations.
 */
#pragma once

namespace landslide
{
void RegisterLiveOps();
}
