/*
 * Declares the one call that registers the economy's parts.
 */
#pragma once

namespace landslide
{
void RegisterEconomy();
}
