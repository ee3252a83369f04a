#pragma once

#include "engine/scene/scene_object.h"
#include "framework/object_pool.h"

namespace tarnwick {

// A pool for the pitching machine's shots that only queues what it is given; it makes nothing itself.
struct BullteObjectPool {
  ObjectPool<ObjectHandle> Pool{"PitchingMachineBullet"};
};

}  // namespace tarnwick
