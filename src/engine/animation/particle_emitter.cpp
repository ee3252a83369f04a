/*
 * Simulates and draws short-lived sprites in the space of their object. Update first offsets
 * particles for trails, then runs Simulate, which moves the existing ones, lets EmitDue and Emit
 * add new ones and drops the expired. Positions stay in art units until LocalBounds and
 * DrawParticles convert them. Play reseeds the random source and restarts the clock but leaves
 * particles in flight alone, whereas Restart clears them first.
 */
#include "engine/animation/particle_emitter.h"

#include "engine/core/time.h"
#include "engine/render/batch.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 1.f / 15;

// Gives each play of an emitter a seed of its own.
struct EmitterSeeds {
  uint32_t next = 0;
};

float Sample(const std::vector<float>& values, float fraction) {
  if (values.empty()) return 1;
  // With values 1, 1, 0 and fraction 0.75 the place is 1.5, halfway between the last two, which
  // gives 0.5. The min below keeps the upper index in range at fraction 1.
  const float place = Clamp01(fraction) * (values.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - index);
}

}  // namespace

void ReadValue(const Json& json, ParticleRange& range) { ReadValue(json, range.ends); }

void ParticleEmitter::DescribeEmitter(Fields& fields) {
  fields("sprite", sprite);
  fields("emits", emits);
  fields("loop", loop);
  fields("duration", duration);
  fields("delay", startDelay);
  fields("rate", rate);
  fields("burst", burst);
  fields("most", mostParticles);
  fields("life", lifetime);
  fields("speed", speed);
  fields("size", size);
  fields("rotation", startRotation);
  fields("spin", spin);
  fields("direction", direction);
  fields("spread", spread);
  fields("area", area);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("align", align);
  fields("trails", trails);
  fields("startColor", startColor);
  fields("colors", colors);
  fields("sizeOverLife", sizeOverLife);
  fields("alphaOverLife", alphaOverLife);
  fields("prewarm", prewarm);
  fields("unscaled", unscaledTime);
}

void ParticleEmitter::Restart() {
  _particles.clear();
  _lastOrigin.reset();
  Play();
  // Prewarming covers the longest possible lifetime in coarse steps; a lifetime of 0.5 takes 8 of
  // them.
  for (float time = 0; prewarm && time < lifetime.Largest(); time += kPrewarmStep) Simulate(kPrewarmStep);
}

void ParticleEmitter::Play() {
  _scatter = Scatter(++Service<EmitterSeeds>().next);
  // The delay is kept as negative time: after a delay of 2 the clock starts at -2, and EmitDue
  // emits nothing until it reaches 0.
  _time = -_scatter.Within(startDelay.ends);
  _owed = 0;
  _burstDue = _playing = true;
}

void ParticleEmitter::Emit(int count) {
  // The room left under mostParticles caps the count; if that is zero or negative, the loop does
  // not run.
  for (count = std::min(count, mostParticles - ParticleCount()); count > 0; --count) {
    const Vec2 heading = DirectionOf(direction + spread / 2 * _scatter.Signed());
    // The index stays in range only if Unit stays below 1.
    const Color picked =
        colors.empty() ? Color() : colors[static_cast<size_t>(_scatter.Unit() * colors.size())];
    _particles.push_back({_scatter.Inside(area), heading * _scatter.Within(speed.ends),
                          _scatter.Within(startRotation.ends), _scatter.Within(spin.ends),
                          _scatter.Within(size.ends), startColor * picked, _scatter.Within(lifetime.ends)});
  }
}

void ParticleEmitter::Update(const Affine& toWorld) {
  if (trails) LeaveBehind(toWorld);
  const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  if (seconds > 0) Simulate(seconds);
}

void ParticleEmitter::LeaveBehind(const Affine& toWorld) {
  // On the first call after a restart there is no last origin, so the movement is zero and nothing
  // jumps.
  const Vec2 moved = toWorld.origin - _lastOrigin.value_or(toWorld.origin);
  const Vec2 shift = toWorld.Inverse().Vector(moved) * _artUnitsPerUnit;
  // Moving particles back by the object's own shift keeps them in place in the world. Only
  // translation is undone, not turning or scaling.
  for (Particle& particle : _particles) particle.position -= shift;
  _lastOrigin = toWorld.origin;
}

void ParticleEmitter::Simulate(float seconds) {
  // Exponential decay makes the loss of speed from drag independent of the step length: with drag
  // 1, about 0.37 of the speed is left after a second.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Emission follows the movement loop, so newborn particles are first drawn at age 0 where they
  // were born.
  if (_playing) EmitDue(seconds);
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::EmitDue(float seconds) {
  _time += seconds;
  if (_time < 0) return;
  _owed += _scatter.Within(rate.ends) * seconds;
  const int steady = ToInt(_owed);
  // The remainder carries over, so a rate of 10 in steps of 0.05 seconds, half a particle each,
  // still adds up. It is also settled while emits is off, so no backlog builds up.
  _owed -= steady;
  if (emits) Emit(steady + (_burstDue ? burst : 0));
  // The end of a round makes the burst due for the next step. Subtracting the duration keeps the
  // overshoot: 1.02 in a round of 1 leaves 0.02.
  _burstDue = _time >= duration;
  if (!_burstDue) return;
  _time -= duration;
  _playing = loop;
}

Rect ParticleEmitter::LocalBounds() const {
  if (!sprite) return {};
  Rect bounds;
  for (const Particle& particle : _particles) {
    // Doubling the size leaves room for rotation, since a square turned by 45 degrees is about
    // 1.42 times as wide.
    bounds = bounds.Union(Rect::Around(particle.position, sprite->Size() * particle.size * 2.f));
  }
  return {bounds.min / _artUnitsPerUnit, bounds.max / _artUnitsPerUnit};
}

void ParticleEmitter::DrawParticles(Batch& batch, const Affine& toWorld, Color tint,
                                    const Material& material) const {
  if (!sprite) return;
  const Affine artToWorld = toWorld * Affine::FromPose({}, 0, Vec2(1 / _artUnitsPerUnit));
  for (const Particle& particle : _particles) {
    const float spent = particle.age / particle.lifetime;
    const float angle = particle.rotation + (align ? AngleOf(particle.velocity) : 0);
    const Affine pose =
        Affine::FromPose(particle.position, angle, Vec2(particle.size * Sample(sizeOverLife, spent)));
    const Color color = tint * particle.color * Color().WithAlpha(Sample(alphaOverLife, spent));
    batch.AddQuad(Rect::Around({}, sprite->Size()), sprite->uv, artToWorld * pose,
                  {sprite->texture, color, &material});
  }
}

}  // namespace engine
