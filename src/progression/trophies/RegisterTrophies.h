/*
 * Declares the one call that registers the trophy feature.
 */
#pragma once

namespace landslide
{
void RegisterTrophies();
}
