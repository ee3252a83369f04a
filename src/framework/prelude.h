#pragma once

// The engine's everyday vocabulary, which game code uses without its namespace.

#include "engine/core/callback.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace tarnwick {
using namespace engine;
}
