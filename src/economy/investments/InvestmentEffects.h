#pragma once

namespace landslide
{
// The effects on the income, price and speed of investments, by name or by alignment.
void RegisterInvestmentEffects();
}
