#pragma once

namespace landslide
{
// The building and what keeps it running.
void RegisterInvestments();
}
