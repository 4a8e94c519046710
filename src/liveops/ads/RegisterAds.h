/*
 * Declares the single call that registers the ads feature's manager, effects and components.
 */
#pragma once

namespace landslide
{
void RegisterAds();
}
