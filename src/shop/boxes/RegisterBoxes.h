/*
 * Declares the single call that registers the box feature's classes.
 */
#pragma once

namespace landslide
{
void RegisterBoxes();
}
