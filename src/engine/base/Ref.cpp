/*
 * Throws std::logic_error when a Ref without a living target is dereferenced.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

namespace landslide
{
void ThrowAbsentRef()
{
    throw std::logic_error("Followed a reference to something that is absent or destroyed.");
}
}
