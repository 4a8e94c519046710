#pragma once

#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
// When an offer starts and ends, as its prerequisites tell it. Both are 0 where they do not.
namespace OfferWindow
{
std::int64_t Start(const Prerequisites& prereqs);
// The first "end", or else the moment at which the first "timer" that passes until its time is up runs out.
std::int64_t End(const Prerequisites& prereqs);
// When that "timer", started at `started`, runs out.
std::int64_t EndOfTimer(const Dictionary& timer, std::int64_t started);
// That "timer", or null where an "end", or nothing, gives the end.
const Dictionary* EndTimer(const Prerequisites& prereqs);
}
}
