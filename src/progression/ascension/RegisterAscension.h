/*
 * Declares the call that registers the ascension feature's classes.
 */
#pragma once

namespace landslide
{
void RegisterAscension();
}
