/*
 * Declares the single entry point that registers the progression features.
 */
#pragma once

namespace landslide
{
void RegisterProgression();
}
