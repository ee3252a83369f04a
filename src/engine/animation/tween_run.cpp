/*
 * Keeps the time of all tweens. TweenPlayer owns the runs, advances them in the Tweens phase and
 * then erases the destroyed ones, while a Tween is just a handle through which settings reach a
 * run that still exists. A run waits out its delay, begins once, making older runs on the same
 * numbers yield, and then feeds its effect fractions until its plays are over.
 */
#include "engine/animation/tween_run.h"

#include "engine/core/time.h"

namespace engine {
namespace {

// Frame times are floats, so thirty sixtieths may fall a hair short of half a second.
constexpr double kTimeSlack = 1e-5;

// The cast is unchecked, so a Tween may only ever hold the handle of a TweenRun. If the run is
// gone the edit is skipped, and the chain of calls goes on.
template <class Edit>
Tween Edited(Handle<Object> handle, Edit edit) {
  if (auto* run = static_cast<TweenRun*>(handle.Get())) edit(*run);
  return Tween(handle);
}

// Only marks the runs, so the list keeps its shape and a callback may kill tweens while the player
// is looping over it.
template <class Test>
void KillWhere(Test test) {
  if (const auto* player = FindService<TweenPlayer>()) {
    for (const auto& run : player->runs) {
      if (test(run->target)) run->Kill();
    }
  }
}

}  // namespace

Tween TweenRun::Start(Handle<Object> target, Channels channels, float seconds,
                      std::unique_ptr<TweenEffect> effect) {
  // Appending keeps the list in order of age, which Begin relies on.
  TweenRun& run = *Service<TweenPlayer>().runs.emplace_back(std::make_unique<TweenRun>());
  run.target = target;
  run._channels = channels;
  run._seconds = seconds;
  run._effect = std::move(effect);
  return Tween(run);
}

void TweenRun::Advance() {
  if (!target) return Kill();
  const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
  if (paused || delta == 0) return;
  _elapsed += delta;
  const double time = _elapsed - delay;
  if (time < 0) return;
  if (!_begun) Begin();
  // The OnStart callback may have killed this run or destroyed its target.
  if (IsDestroyed() || !target) return;

  // A length of zero is done at once, even if endless, and so never reaches the division below.
  const bool done = _seconds <= 0 || (loops != kEndless && time + kTimeSlack >= double{_seconds} * loops);
  // An even number of Yoyo plays ends where it began.
  const float last = loopKind == LoopKind::Yoyo && loops % 2 == 0 ? 0 : 1;
  if (!_overruled) _effect->Apply(done ? last : FractionAt(time / _seconds), easing);
  if (!done || IsDestroyed()) return;
  // Killed first, so that the run is removed even if the callback throws.
  Kill();
  onComplete();
}

// The order matters: OnStart may still change the value, then older runs yield, which puts a
// punched value back to rest, and only then is the start value read.
void TweenRun::Begin() {
  _begun = true;
  onStart();
  if (IsDestroyed() || !target) return;
  for (const auto& older : Service<TweenPlayer>().runs) {
    if (older.get() == this) break;
    if (older->target == target) TakeOver(*older);
  }
  _effect->Begin();
}

void TweenRun::TakeOver(TweenRun& older) const {
  // The older run yields only if this one writes all its numbers: a tween of X and Y covers one of
  // X, but not the other way round.
  const bool covers = older._channels != 0 && (older._channels & ~_channels) == 0;
  if (!covers || !older._begun || older._overruled || older.paused || older.IsDestroyed()) return;
  older._effect->GiveWay();
  // An endless run keeps writing, but the newer one advances later in the frame and so has the
  // last word.
  older._overruled = older.loops != kEndless;
}

// With Yoyo, 1.25 plays give 0.75 and 2.25 give 0.25; with Restart both give 0.25.
float TweenRun::FractionAt(double plays) const {
  const double whole = std::floor(plays);
  const bool backwards = loopKind == LoopKind::Yoyo && std::fmod(whole, 2) == 1;
  return static_cast<float>(backwards ? 1 - (plays - whole) : plays - whole);
}

TweenPlayer::TweenPlayer() { Runtime::Current().On(Phase::Tweens).Add({this, &TweenPlayer::Advance}); }

void TweenPlayer::Advance() {
  // A tween that a callback starts waits for the next frame.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    // A callback may make the list grow, but the run itself stays where it is on the heap.
    TweenRun& run = *runs[i];
    if (!run.IsDestroyed()) Guarded([&run] { run.Advance(); });
  }
  std::erase_if(runs, [](const auto& run) { return run->IsDestroyed(); });
}

Tween Tween::Ease(Easing easing) const {
  return Edited(_run, [=](TweenRun& run) { run.easing = easing; });
}

Tween Tween::Delay(float seconds) const {
  return Edited(_run, [=](TweenRun& run) { run.delay = seconds; });
}

Tween Tween::Loops(int count, LoopKind kind) const {
  return Edited(_run, [=](TweenRun& run) {
    run.loops = count < 0 ? kEndless : std::max(count, 1);
    run.loopKind = kind;
  });
}

Tween Tween::Unscaled(bool unscaled) const {
  return Edited(_run, [=](TweenRun& run) { run.unscaled = unscaled; });
}

Tween Tween::OnStart(Action action) const {
  return Edited(_run, [&](TweenRun& run) { run.onStart = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return Edited(_run, [&](TweenRun& run) { run.onComplete = std::move(action); });
}

void Tween::Play() const {
  Edited(_run, [](TweenRun& run) { run.paused = false; });
}

void Tween::Pause() const {
  Edited(_run, [](TweenRun& run) { run.paused = true; });
}

void Tween::Kill() const {
  Edited(_run, [](TweenRun& run) { run.Kill(); });
}

// Also true while the delay is still running.
bool Tween::IsPlaying() const { return _run && !static_cast<const TweenRun&>(*_run).paused; }

void KillTweens(Handle<Object> target) {
  KillWhere([target](Handle<Object> candidate) { return candidate == target; });
}

void KillTweensInTree(ObjectHandle root) {
  if (!root) return;
  KillWhere([root](Handle<Object> candidate) {
    // A target that is no scene object, as the owner of a TweenNumber callback may be, is passed
    // over.
    const auto object = candidate.As<SceneObject>();
    return object && (object == root || object->IsBelow(*root));
  });
}

}  // namespace engine
