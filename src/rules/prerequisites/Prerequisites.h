#pragma once

#include "engine/json/Json.h"

#include <vector>

namespace landslide
{
// Conditions, each a record with a "type". All must pass; an empty list does.
using Prerequisites = std::vector<Dictionary>;
}
