#pragma once

namespace landslide
{
// The effects on taps, staffers, generators and any stat by name.
void RegisterEconomyEffects();
}
