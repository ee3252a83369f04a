#pragma once

#include <vector>

#include "battle/entity/battle_types.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace engine {
class WorldSkeleton;
}

namespace tarnwick {

class MonsterEntityObject;

// What an ultimate hits with. Every hit does the ultimate's attack, and a boss takes double.
class UltimateBullet : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override;

 protected:
  // The monster whose body that is, if any.
  static Handle<MonsterEntityObject> MonsterOf(const Collider& collider);
  // Does nothing once the car is gone.
  static void OnAttack(MonsterEntityObject& kBeatenObject, Vec2 collisionPoint);
  // Plays the effect from its start, in place of whatever an earlier play was waiting for.
  void PlayEffect(const char* animation, Action onEnd, Action onEvent = {});

  Handle<WorldSkeleton> effect;
};

// Monsters that an ultimate keeps hitting. One drops out with its life, though the pool reuses its object.
class TrackedMonsters {
 public:
  void Add(Handle<MonsterEntityObject> monster);
  void Remove(Handle<MonsterEntityObject> monster);
  void Clear() { _entries.clear(); }
  std::vector<Handle<MonsterEntityObject>> Living() const;

 private:
  struct Entry {
    Handle<MonsterEntityObject> monster;
    EntityId id;

    bool operator==(const Entry&) const = default;
  };

  std::vector<Entry> _entries;
};

}  // namespace tarnwick
