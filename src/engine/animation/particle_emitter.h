#pragma once

#include <vector>

#include "engine/animation/scatter.h"
#include "engine/render/sprite.h"

namespace engine {

class Batch;
class Fields;
class Json;
struct Material;

// A setting that is one number, or a range from which each particle draws its own.
struct ParticleRange {
  float Largest() const { return std::max(ends.x, ends.y); }
  float Smallest() const { return std::min(ends.x, ends.y); }

  Vec2 ends;
};

void ReadValue(const Json& json, ParticleRange& range);

// What ParticleSystem and UiParticles have in common: small sprites that are born, fly and fade. It plays
// from the start each time its component is enabled. Lengths are in art units and angles anticlockwise from
// +x, in the local space of the component's object.
class ParticleEmitter {
 public:
  void Play();
  // Emits no more; those in flight live on.
  void Stop() { _playing = false; }
  void Emit(int count);
  // While it emits or has particles in flight.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  SpritePtr sprite;
  bool emits = true;
  bool loop = true;
  float duration = 1;  // of one round of emission
  ParticleRange startDelay{};
  ParticleRange rate{Vec2(10)};  // particles a second
  int burst = 0;                 // particles at the start of each round
  int mostParticles = 200;

  ParticleRange lifetime{Vec2(1)};
  ParticleRange speed{Vec2(100)};
  ParticleRange size{Vec2(1)};  // times the sprite's own
  ParticleRange startRotation{};
  ParticleRange spin{};  // degrees a second
  float direction = 90;
  float spread = 360;
  Vec2 area;            // the width and height over which they are born
  Vec2 gravity;         // in the object's directions
  float drag = 0;       // how quickly they lose speed; 1 is about two thirds in a second
  bool align = false;   // turns a sprite, drawn pointing right, along its flight
  bool trails = false;  // particles stay where they were born when the object moves on

  Color startColor;
  std::vector<Color> colors;  // with each particle picking one, times startColor
  // Evenly spaced over a particle's life.
  std::vector<float> sizeOverLife{1};
  std::vector<float> alphaOverLife{1, 1, 0};
  bool prewarm = false;  // starts as if it had been playing for a while
  bool unscaledTime = false;

 protected:
  explicit ParticleEmitter(float artUnitsPerUnit) : _artUnitsPerUnit(artUnitsPerUnit) {}
  ~ParticleEmitter() = default;

  // For the component's Describe, OnEnable, OnLateUpdate, bounds and Draw.
  void DescribeEmitter(Fields& fields);
  void Restart();
  void Update(const Affine& toWorld);
  Rect LocalBounds() const;
  void DrawParticles(Batch& batch, const Affine& toWorld, Color tint, const Material& material) const;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation;
    float spin;
    float size;
    Color color;
    float lifetime;
    float age = 0;
  };

  void Simulate(float seconds);
  void EmitDue(float seconds);
  void LeaveBehind(const Affine& toWorld);

  float _artUnitsPerUnit;
  Scatter _scatter{0};
  std::vector<Particle> _particles;
  std::optional<Vec2> _lastOrigin;
  float _time = 0;  // within the round; negative during the delay
  float _owed = 0;  // the fraction of a particle that the rate has built up
  bool _burstDue = false;
  bool _playing = false;
};

}  // namespace engine
