/*
 * Declares the single call that registers the tutorial classes.
 */
#pragma once

namespace landslide
{
void RegisterTutorials();
}
