#include "engine/base/Signal.h"

#include <benchmark/benchmark.h>
