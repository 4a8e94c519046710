#pragma once

namespace landslide
{
// The reward that claims the bank, and the effects that raise what each prestige is worth.
void RegisterPrestigeRules();
}
