/*
 * Declares the one call that registers the politics feature.
 */
#pragma once

namespace landslide
{
void RegisterPolitics();
}
