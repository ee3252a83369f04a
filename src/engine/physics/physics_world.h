#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace engine {

struct RayHit {
  ColliderHandle collider;
  float distance;
  Vec2 point;
};

struct SweepHit {
  float fraction;  // of the way
  Vec2 normal;     // of the surface that was met
};

// Knows the enabled colliders, answers queries about them and reports their contacts. Queries see every pose
// as it is at that moment, and answer in the order in which the colliders were enabled.
//
// There is no spatial index: nearly everything moves in every frame, so walking a few hundred bounding boxes
// costs less than keeping one up to date. Only colliders that have a listener look for contacts.
class PhysicsWorld : public Object {
 public:
  PhysicsWorld();

  Vec2 gravity{0, -9.81f};

  // The layer collision table, for contacts and bounces; queries ignore it. At first every layer meets every
  // other. This makes `layer` meet those of `others` and no more, both ways.
  void SetLayerMeets(int layer, LayerMask others);
  bool LayersMeet(int a, int b) const { return (_meets[a] & MaskOf(b)) != 0; }

  std::vector<ColliderHandle> OverlapCircleAll(Vec2 center, float radius, LayerMask layers);
  std::vector<ColliderHandle> OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask layers);
  // The first of those, or an empty handle.
  ColliderHandle OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers);
  // The nearest hit. A ray that starts inside a collider hits it at distance 0.
  std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) const;
  // Where a collider moved by `travel` would first run into a solid one on a layer that it meets.
  std::optional<SweepHit> Sweep(const Collider& mover, Vec2 travel) const;

 private:
  friend class Collider;

  enum class Stage { Enter, Stay, Exit };

  struct Entry {
    Collider* collider;
    const SceneObject* host;
    LayerMask layer;  // this and the bounds are as of the last fixed step
    Rect bounds;
  };

  // One side of a touch. A collider that was switched off and on again is in a new spell, so its old contacts
  // end and new ones begin.
  struct Contact {
    std::pair<uint64_t, uint64_t> spells;
    ColliderHandle own;
    ColliderHandle other;
    bool solid;
    bool entered = false;

    bool IsCurrent() const;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);

  void PlaceProbeBox(Vec2 center, Vec2 size, float degrees);
  bool TouchesProbe(const Entry& entry, LayerMask layers) const;
  std::vector<ColliderHandle> AllTouchingProbe(LayerMask layers) const;

  void Step();
  void FindContacts();
  void FindContactsOf(const Entry& entry);
  void EndBrokenContacts();
  void Report(const Contact& contact, Stage stage);

  std::array<LayerMask, kLayerCount> _meets;
  std::vector<Entry> _entries;     // by spell
  std::vector<Contact> _contacts;  // by spells
  uint64_t _lastSpell = 0;
  // Kept only for their memory.
  Shape _probe;
  std::vector<Contact> _formerContacts;
  std::vector<Component*> _audience;
};

inline PhysicsWorld& Physics() { return Service<PhysicsWorld>(); }

}  // namespace engine
