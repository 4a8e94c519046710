#pragma once

#include "engine/tasks/Task.h"

namespace landslide
{
// A main dialog that fills itself over several frames, while the loading panel is up.
class IEnumeratorPopulate
{
public:
    virtual Task Populate() = 0;

protected:
    ~IEnumeratorPopulate() = default;
};
}
