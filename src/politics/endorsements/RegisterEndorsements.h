/*
 * Declares the one call that registers the endorsement feature.
 */
#pragma once

namespace landslide
{
void RegisterEndorsements();
}
