/*
 * Keeps a flat list of the enabled colliders, answers queries by walking it, and turns touching
 * pairs into enter, stay and exit calls. Each physics step sets the old contacts aside, finds the
 * new ones, and matches the two lists by their pairs of spells, reporting exits before enters and
 * stays. Contacts broken between steps are ended at the end of the frame. Nothing here is ever
 * sorted: spells only count up and removal keeps the order, so both the entries and the contacts
 * come out in rising order, which the matching needs.
 */
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// A sweep stops this short of a surface, so solids count as touching when they are a little further apart.
constexpr float kSkin = 0.005f;
// A sweep reports a hit once the gap is under 2 skins, 0.01, so a margin of 0.015 still counts a
// body that stopped there as touching.
constexpr float kSolidContactMargin = 3 * kSkin;
constexpr int kMostSweepSteps = 16;

// Closes in by the gap between the two, which can never overshoot.
std::optional<SweepHit> SweepShape(const Shape& mover, const Shape& obstacle, Vec2 travel) {
  // GapTo accepts no empty shape, so they are turned away here.
  if (mover.IsEmpty() || obstacle.IsEmpty()) return std::nullopt;
  float fraction = 0;
  for (int step = 0; step < kMostSweepSteps && fraction <= 1; ++step) {
    // The gap is measured anew from the start pose at each step. With a gap of 1 and a travel of 2
    // straight at a flat surface, the first step goes to 0.995 / 2 = 0.4975; there the gap is
    // 0.005, which is a hit.
    const Shape::Gap gap = mover.GapTo(obstacle, travel * fraction);
    const float approach = glm::dot(travel, gap.direction);
    // Moving away or alongside is no hit, and neither is an overlap too deep to have a direction.
    // So a body that is stuck inside a solid can still move out.
    if (approach <= 0) break;
    if (gap.width < 2 * kSkin) return SweepHit{fraction, -gap.direction};
    // The approach is how far the whole travel closes the gap. The width is at least 2 skins here,
    // so the fraction grows with each step.
    fraction += (gap.width - kSkin) / approach;
  }
  // Running out of steps counts as a miss, just like passing the end of the travel.
  return std::nullopt;
}

// The collider itself does not count as a listener. When the last enabled listener on the object
// goes, the next step finds no contacts for this collider, and those that had entered get their
// exit.
bool HasListener(const Collider& collider) {
  return std::ranges::any_of(collider.Host().ComponentList(), [&](Component* component) {
    return component != &collider && component->IsActiveAndEnabled() && component->AsContactListener();
  });
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  _meets.fill(kAllLayers);
  Runtime::Current().On(Phase::Physics).Add({this, &PhysicsWorld::Step});
  // Not every frame has a fixed step, and a destroyed collider is freed when its frame ends.
  Runtime::Current().On(Phase::EndOfFrame).Add({this, &PhysicsWorld::EndBrokenContacts});
}

void PhysicsWorld::SetLayerMeets(int layer, LayerMask others) {
  // Changes the column of `layer` in each row, so that the table reads the same from both sides.
  // With layer 2 and a mask of layer 5 alone, row 5 gains bit 2, the other rows lose it, and row 2
  // is then replaced as a whole.
  for (int other = 0; other < kLayerCount; ++other) {
    _meets[other] &= ~MaskOf(layer);
    if (others & MaskOf(other)) _meets[other] |= MaskOf(layer);
  }
  _meets[layer] = others;
}

void PhysicsWorld::Add(Collider& collider) {
  // Counted up before use, so an enabled collider never has spell 0, and appending keeps the
  // entries sorted by spell.
  collider._spell = ++_lastSpell;
  _entries.push_back({&collider, &collider.Host()});
}

void PhysicsWorld::Remove(Collider& collider) {
  // This alone makes its contacts stale. Their exits are left to EndBrokenContacts or the next
  // step, so no listener is called from in here.
  collider._spell = 0;
  std::erase_if(_entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

std::vector<ColliderHandle> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, LayerMask layers) {
  _probe.SetCircle(center, radius);
  return AllTouchingProbe(layers);
}

std::vector<ColliderHandle> PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, float degrees,
                                                        LayerMask layers) {
  PlaceProbeBox(center, size, degrees);
  return AllTouchingProbe(layers);
}

ColliderHandle PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
  PlaceProbeBox(center, size, degrees);
  for (const Entry& entry : _entries) {
    if (TouchesProbe(entry, layers)) return entry.collider;
  }
  return {};
}

void PhysicsWorld::PlaceProbeBox(Vec2 center, Vec2 size, float degrees) {
  _probe.SetBox(Rect::Around({}, size), Affine::FromPose(center, degrees, {1, 1}));
}

// Reads the layer and the pose as they are now, since the copies in the entry date from the last
// fixed step. The bounds are compared first to spare the exact test.
bool PhysicsWorld::TouchesProbe(const Entry& entry, LayerMask layers) const {
  if (!(layers & MaskOf(entry.host->layer))) return false;
  const Shape& shape = entry.collider->WorldShape();
  return shape.Bounds().Overlaps(_probe.Bounds()) && shape.Touches(_probe);
}

std::vector<ColliderHandle> PhysicsWorld::AllTouchingProbe(LayerMask layers) const {
  std::vector<ColliderHandle> found;
  for (const Entry& entry : _entries) {
    if (TouchesProbe(entry, layers)) found.emplace_back(entry.collider);
  }
  return found;
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float length,
                                            LayerMask layers) const {
  direction = Normalized(direction);
  std::optional<RayHit> nearest;
  for (const Entry& entry : _entries) {
    if (!(layers & MaskOf(entry.host->layer))) continue;
    const auto distance = entry.collider->WorldShape().RayDistance(origin, direction, length);
    // Of two hits at the same distance the collider that was enabled earlier wins.
    if (distance && (!nearest || *distance < nearest->distance)) {
      nearest = {entry.collider, *distance, origin + direction * *distance};
    }
  }
  return nearest;
}

std::optional<SweepHit> PhysicsWorld::Sweep(const Collider& mover, Vec2 travel) const {
  std::optional<SweepHit> first;
  for (const Entry& entry : _entries) {
    // Colliders on the mover's own object are passed over, or it would run into itself.
    if (!entry.collider->solid || entry.host == &mover.Host()) continue;
    if (!LayersMeet(mover.Host().layer, entry.host->layer)) continue;
    const auto hit = SweepShape(mover.WorldShape(), entry.collider->WorldShape(), travel);
    if (hit && (!first || hit->fraction < first->fraction)) first = hit;
  }
  return first;
}

bool PhysicsWorld::Contact::IsCurrent() const {
  // The handles are tested before the spells are read through them. A disabled collider has spell
  // 0 and one enabled again has a higher spell, so neither matches the recorded pair.
  return own && other && std::pair(own->_spell, other->_spell) == spells;
}

// All contacts are found before any is reported, because listeners move and switch colliders.
void PhysicsWorld::Step() {
  std::swap(_contacts, _formerContacts);
  FindContacts();
  for (const Contact& former : _formerContacts) {
    // The binary search relies on the contacts being sorted by spells, first by the own one, then
    // by the other.
    const auto same = std::ranges::lower_bound(_contacts, former.spells, {}, &Contact::spells);
    if (same != _contacts.end() && same->spells == former.spells) {
      // Carries the flag over, so that the contact is reported as a stay and not entered again.
      same->entered = former.entered;
    } else if (former.entered) {
      // A contact that EndBrokenContacts has already ended has its flag cleared, so it does not
      // get a second exit.
      Report(former, Stage::Exit);
    }
  }
  for (Contact& contact : _contacts) {
    // A listener called earlier in this loop may have disabled either collider. A contact that
    // never entered is then dropped in silence; one that had entered gets its exit at the end of
    // the frame.
    if (contact.IsCurrent())
      Report(contact, std::exchange(contact.entered, true) ? Stage::Stay : Stage::Enter);
  }
}

void PhysicsWorld::FindContacts() {
  _contacts.clear();
  for (Entry& entry : _entries) {
    const Rect bounds = entry.collider->Bounds();
    // Both boxes of a pair are widened, so this lets through pairs up to 0.03 apart on an axis.
    // The exact test in FindContactsOf decides.
    entry.bounds = {bounds.min - kSolidContactMargin, bounds.max + kSolidContactMargin};
    entry.layer = MaskOf(entry.host->layer);
  }
  for (const Entry& entry : _entries) {
    if (HasListener(*entry.collider)) FindContactsOf(entry);
  }
}

// Walks all entries and not just the later ones, because a contact belongs to one side: if both
// objects have listeners, the pair is recorded twice, once from each.
void PhysicsWorld::FindContactsOf(const Entry& entry) {
  Collider& own = *entry.collider;
  const LayerMask meets = _meets[entry.host->layer];
  for (const Entry& candidate : _entries) {
    if (!(meets & candidate.layer) || !entry.bounds.Overlaps(candidate.bounds)) continue;
    if (candidate.host == entry.host) continue;
    Collider& other = *candidate.collider;
    const bool solid = own.solid && other.solid;
    if (own.WorldShape().Touches(other.WorldShape(), solid ? kSolidContactMargin : 0)) {
      _contacts.push_back({{own._spell, other._spell}, own, other, solid});
    }
  }
}

void PhysicsWorld::EndBrokenContacts() {
  for (Contact& contact : _contacts) {
    // Clears the flag as it reports, so the next step finds nothing left to end.
    if (!contact.IsCurrent() && std::exchange(contact.entered, false)) Report(contact, Stage::Exit);
  }
}

void PhysicsWorld::Report(const Contact& contact, Stage stage) {
  using Hook = void (ContactListener::*)(Collider&);
  // Indexed by Stage, so both tables must keep the order enter, stay, exit.
  static constexpr Hook kTriggerHooks[] = {&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay,
                                           &ContactListener::OnTriggerExit};
  static constexpr Hook kSolidHooks[] = {&ContactListener::OnCollisionEnter,
                                         &ContactListener::OnCollisionStay,
                                         &ContactListener::OnCollisionExit};
  // One that was destroyed in the last moments of a frame has been freed by now.
  if (!detail::FindSlot(contact.own.Id()) || !detail::FindSlot(contact.other.Id())) return;
  const Hook hook = (contact.solid ? kSolidHooks : kTriggerHooks)[static_cast<int>(stage)];
  const auto components = contact.own->Host().ComponentList();
  // Walks a copy, because a listener may change the object's list of components while it is
  // called.
  _audience.assign(components.begin(), components.end());
  for (Component* component : _audience) {
    if (stage == Stage::Exit ? component->IsDestroyed() : !component->IsActiveAndEnabled()) continue;
    if (auto* listener = component->AsContactListener()) {
      Guarded([&] { (listener->*hook)(*contact.other); });
    }
  }
}

}  // namespace engine
