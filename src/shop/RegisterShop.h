/*
 * Declares RegisterShop, a free function without arguments or a result.
 */
#pragma once

namespace landslide
{
void RegisterShop();
}
