/*
 * Declares the one call that registers the event managers and views.
 */
#pragma once

namespace landslide
{
void RegisterEvents();
}
