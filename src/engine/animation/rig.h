#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/spray.h"
#include "engine/render/sprite.h"

namespace engine {

// The numbers that make up one bone's pose; an animation has a curve for each that it moves.
struct BoneValues {
  enum Channel {
    X,
    Y,
    Turn,
    Lean,
    Scale,
    ScaleX,
    ScaleY,
    Squash,
    Alpha,
    Red,
    Green,
    Blue,
    Burst,
    Part,
    Count
  };

  BoneValues();
  float& operator[](int channel) { return values[channel]; }
  float operator[](int channel) const { return values[channel]; }

  std::array<float, Count> values{};
};

// A joint, and the slot in which it shows one of its attachments.
struct RigBone {
  static constexpr int kNone = -1;

  std::string name;
  int parent = kNone;
  Vec2 pivot;
  float heading = 0;  // where it points in the set-up pose; matters to followers and to lookAt only
  int lookAt = kNone;
  Vec2 turnLimits{-180, 180};  // of lookAt
  bool additive = false;
  bool flashes = true;  // whether a hit turns it white
  std::optional<Spray> spray;
  BoneValues setup;
};

// A picture that a bone can show. Skins supply the sprite.
struct RigAttachment {
  int bone;
  std::string name;
};

// What a skeleton wears. Copy one and change it to dress a skeleton at run time.
struct Skin {
  struct Picture {
    SpritePtr sprite;  // none shows nothing
    Vec2 center;       // in the set-up pose
  };

  std::string name;
  std::vector<Picture> pictures;  // one for each attachment of the rig
  std::vector<Color> tints;       // one for each bone
};

struct RigAnimation {
  struct Timeline {
    int bone;
    BoneValues::Channel channel;
    Curve curve;
  };
  struct Event {
    std::string name;
    float time;
  };

  std::string name;
  float length = 1;
  std::vector<Timeline> timelines;
  std::vector<Event> events;  // in order
};

// A cut-out figure and its animations, as docs/animation.md describes them. Everything in it is in the
// coordinates of its drawing: art units, y down, angles clockwise.
struct Rig : Asset {
  static constexpr char kPathSuffix[] = "_SkeletonData";

  // "Skeleton/Gloop/Gloop_SkeletonData".
  static AssetPtr<Rig> Load(const std::string& path);

  // RigBone::kNone, or null, for what the rig lacks.
  int FindBone(std::string_view name) const;
  int FindAttachment(int bone, std::string_view name) const;
  const RigAnimation* FindAnimation(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  bool HasEvent(std::string_view name) const;

  std::string path;
  std::vector<RigBone> bones;  // back to front
  std::vector<int> poseOrder;  // each bone after those it depends on
  std::vector<RigAttachment> attachments;
  std::vector<Skin> skins;  // the first is "default"
  std::vector<RigAnimation> animations;
  std::optional<RigAnimation> ambient;  // always loops, on top of whatever plays
  float mixSeconds = 0.1f;              // how long an interrupted animation takes to give way
  float scale = 1;
  Rect bounds;  // of the set-up pose in every skin, and of its sprays
};

using RigPtr = AssetPtr<Rig>;

// A template may name a rig as its file is named: "Skeleton/Gloop/Gloop".
void ReadValue(const Json& json, RigPtr& rig);

}  // namespace engine
