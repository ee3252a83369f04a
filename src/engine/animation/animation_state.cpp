/*
 * Plays animations on numbered tracks. Set, Queue and SetEmpty choose what a track plays; Advance
 * moves time on, fires timed events, reports completion and starts queued plays. Handlers run in
 * the middle of Advance and may swap a play, so _replaced records the tracks affected and the
 * loops check it after each handler.
 */
#include "engine/animation/animation_state.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// Frame times are floats, so thirty sixtieths may fall a hair short of half a second.
constexpr float kTimeSlack = 1e-5f;

}  // namespace

void AnimationState::Set(int track, std::string_view animation, bool loop) {
  const RigAnimation* found = Find(animation);
  if (!found) return;
  // Comes after the lookup, so an unknown name leaves the track and its queue as they were.
  TrackAt(track).queue.clear();
  Start(TrackAt(track), {found, loop});
}

void AnimationState::Queue(int track, std::string_view animation, bool loop) {
  Track& target = TrackAt(track);
  // There is nothing to wait for if the track is empty, or ended with no queue. A loop never
  // counts as ended; a play queued behind it takes over at the end of the current round.
  if (!target.current.animation || (target.current.ended && target.queue.empty()))
    return Set(track, animation, loop);
  if (const RigAnimation* found = Find(animation)) target.queue.push_back({found, loop});
}

void AnimationState::SetEmpty(int track) {
  TrackAt(track).queue.clear();
  Start(TrackAt(track), {});
}

void AnimationState::ClearTracks() {
  // These indices already exist, so TrackAt inserts nothing while the loop runs.
  for (const Track& track : _tracks) SetEmpty(track.index);
}

std::string_view AnimationState::NameOn(int track) const {
  const auto found = std::ranges::find(_tracks, track, &Track::index);
  if (found == _tracks.end() || !found->current.animation) return {};
  return found->current.animation->name;
}

void AnimationState::ClearOneShots() {
  onNextEvent.Clear();
  onNextComplete.Clear();
}

void AnimationState::Reset(RigPtr rig) {
  ClearTracks();
  // Another rig may have other animations, so missing names may be reported again.
  if (rig != _rig) _reportedMissing.clear();
  _rig = std::move(rig);
  ++_version;
}

const RigAnimation* AnimationState::Find(std::string_view animation) const {
  const RigAnimation* found = _rig ? _rig->FindAnimation(animation) : nullptr;
  if (found || std::ranges::count(_reportedMissing, animation) > 0) return found;
  _reportedMissing.emplace_back(animation);
  LogError(fmt::format("{} has no animation \"{}\"", _rig ? _rig->path : "An empty skeleton", animation));
  return nullptr;
}

AnimationState::Track& AnimationState::TrackAt(int index) {
  // Finds the track or the place where it belongs, which keeps the tracks sorted by index.
  const auto place = std::ranges::lower_bound(_tracks, index, {}, &Track::index);
  if (place != _tracks.end() && place->index == index) return *place;
  Track& track = *_tracks.emplace(place);
  track.index = index;
  return track;
}

void AnimationState::Start(Track& track, const Play& play) {
  const Play& old = track.current;
  // Blends only from a running animation to a different one; a restart, an empty side or an ended
  // play switches at once.
  const bool mixes = play.animation && old.animation && old.animation != play.animation && !old.ended;
  track.mixLeft = mixes ? _rig->mixSeconds : 0;
  // The name old refers to track.current, so mixes has to be computed before this line overwrites
  // it.
  track.interrupted = std::exchange(track.current, play);
  if (_advancing) _replaced.push_back(track.index);
  ++_version;
}

// Handlers may set any track, add tracks or change the rig, so a track is looked up afresh after each one.
void AnimationState::Advance(float seconds) {
  // A handler that calls Advance again returns here. The time test comes first, because returning
  // after the flag was set would leave it on and block later calls.
  if (seconds <= 0 || std::exchange(_advancing, true)) return;
  for (size_t i = 0; i < _tracks.size(); ++i) {
    const int index = _tracks[i].index;
    // A track given a new play by an earlier handler sits out this step, so that play is not
    // advanced before its first frame.
    if (!WasReplaced(index)) AdvanceTrack(index, seconds);
    while (_tracks[i].index != index) ++i;
  }
  _replaced.clear();
  _advancing = false;
}

void AnimationState::AdvanceTrack(int index, float seconds) {
  Track& track = TrackAt(index);
  if (!track.current.animation || track.current.ended) return;
  track.mixLeft = std::max(track.mixLeft - seconds, 0.f);
  track.current.time += seconds;
  ++_version;
  while (FireEvents(index) && Complete(index)) continue;
}

// False if a handler replaced the play.
bool AnimationState::FireEvents(int index) {
  while (!WasReplaced(index)) {
    Play& play = TrackAt(index).current;
    const auto& events = play.animation->events;
    if (play.nextEvent == events.size() || events[play.nextEvent].time > play.time + kTimeSlack) return true;
    // Keeps the event's name alive if the handler replaces the rig.
    const RigPtr keepsTheName = _rig;
    // Taken out before the handlers run, so a one-shot registered by one of them waits for the
    // next event.
    const auto once = std::exchange(onNextEvent, {});
    onEvent(events[play.nextEvent++].name);
    once();
  }
  return false;
}

// True if the play reached its end and the track has time left to spend.
bool AnimationState::Complete(int index) {
  Play& play = TrackAt(index).current;
  const float length = play.animation->length;
  if (play.time + kTimeSlack < length) return false;
  // Within the slack the time may lie just below the length, which must not give a negative
  // overrun.
  const float overrun = std::max(play.time - length, 0.f);
  play.ended = !play.loop;
  // With a length of 1 and a time of 1.25, a loop resumes at 0.25 and a one-shot rests at 1.
  play.time = play.loop ? overrun : length;
  play.nextEvent = 0;
  if (play.ended) TrackAt(index).mixLeft = 0;

  const auto once = std::exchange(onNextComplete, {});
  onComplete();
  once();
  if (WasReplaced(index)) return false;

  Track& track = TrackAt(index);
  if (track.queue.empty()) return track.current.loop;
  // Bypasses Start, so the track is not marked as replaced and AdvanceTrack goes on to fire the
  // new play's events within the same step.
  track.current = track.queue.front();
  track.current.time = overrun;
  track.queue.erase(track.queue.begin());
  return true;
}

}  // namespace engine
