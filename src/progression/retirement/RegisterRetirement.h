/*
 * Declares the one call that registers everything retirement needs.
 */
#pragma once

namespace landslide
{
void RegisterRetirement();
}
