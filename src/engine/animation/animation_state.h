#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/rig.h"

namespace engine {

// What a skeleton plays: numbered tracks, each with one animation and a queue. Where two tracks move the same
// thing the higher one wins, and an animation that has ended holds its last pose until it is replaced.
class AnimationState {
 public:
  struct Play {
    const RigAnimation* animation = nullptr;
    bool loop = false;
    float time = 0;  // within the current loop
    size_t nextEvent = 0;
    bool ended = false;

    float Fraction() const { return time / animation->length; }
  };

  struct Track {
    int index = 0;
    Play current;  // has no animation while the track is empty
    std::vector<Play> queue;
    Play interrupted;
    float mixLeft = 0;  // seconds until `interrupted` has given way
  };

  // An animation that the rig lacks changes nothing, and is a logged error the first time it is asked for.
  void Set(int track, std::string_view animation, bool loop);
  // Starts when the track's last animation ends (a looping one: its current loop), or now if it has.
  void Queue(int track, std::string_view animation, bool loop);
  // Whatever the track moved goes back to the lower tracks or to the set-up pose.
  void SetEmpty(int track);
  void ClearTracks();
  // Empty for an empty track.
  std::string_view NameOn(int track) const;
  // Whether the rig has it; one that it lacks is reported as Set reports it.
  bool Knows(std::string_view animation) const { return Find(animation) != nullptr; }

  // Drops whatever waits in onNextEvent and onNextComplete.
  void ClearOneShots();

  // Each event of any track, by name.
  CallbackList<std::string_view> onEvent;
  // The end of each loop and of a single play on any track, but never of a play that was replaced.
  CallbackList<> onComplete;
  // The same, called once and then forgotten.
  CallbackList<> onNextEvent;
  CallbackList<> onNextComplete;

  // For the skeleton. Reset empties the tracks and keeps the handlers.
  void Reset(RigPtr rig);
  void Advance(float seconds);
  std::span<const Track> Tracks() const { return _tracks; }
  // Changes whenever the pose may have.
  uint32_t Version() const { return _version; }

 private:
  const RigAnimation* Find(std::string_view animation) const;
  Track& TrackAt(int index);
  void Start(Track& track, const Play& play);
  void AdvanceTrack(int index, float seconds);
  bool FireEvents(int index);
  bool Complete(int index);
  // Whether a handler has replaced the play that is being advanced.
  bool WasReplaced(int index) const { return std::ranges::count(_replaced, index) > 0; }

  RigPtr _rig;
  mutable std::vector<std::string> _reportedMissing;  // the animations asked for that the rig lacks
  std::vector<Track> _tracks;                         // lowest first; never removed
  std::vector<int> _replaced;                         // the tracks that handlers set during this advance
  bool _advancing = false;
  uint32_t _version = 0;
};

}  // namespace engine
