/*
 * Declares the single call that registers the item features.
 */
#pragma once

namespace landslide
{
void RegisterItems();
}
