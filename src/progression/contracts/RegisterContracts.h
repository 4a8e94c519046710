/*
 * Declares the single call that registers the contracts feature.
 */
#pragma once

namespace landslide
{
void RegisterContracts();
}
