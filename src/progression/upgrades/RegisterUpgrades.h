/*
 * Declares the single entry point that registers the upgrade feature.
 */
#pragma once

namespace landslide
{
void RegisterUpgrades();
}
