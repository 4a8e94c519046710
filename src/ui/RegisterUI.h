/*
 * Declares a single entry point that takes no arguments and returns nothing.
 */
#pragma once

namespace landslide
{
void RegisterUI();
}
