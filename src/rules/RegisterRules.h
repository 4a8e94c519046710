/*
 * Declares the one call that registers grants, prerequisites and rewards.
 */
#pragma once

namespace landslide
{
void RegisterRules();
}
