/*
 * Plays a rig: SkeletonPlayer moves the clocks on, Prepare takes up the template's skin and
 * animation once, and CurrentPose solves the bones for drawing and for bone queries. A solved pose
 * is kept until the animation state's version changes or _posedVersion is reset, so a change that
 * the state does not know of, such as a placement or the ambient time, has to reset it. The cached
 * bounds depend on the rig and the scale, and are reset with those.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/scatter.h"
#include "engine/core/time.h"
#include "engine/render/batch.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kFlashStrength = 0.6f;
// A factor on the width and height of the bounds, about their centre, not a distance added to
// them.
constexpr float kBoundsMargin = 2;

// Advances every enabled skeleton in the animation phase.
class SkeletonPlayer : public Object {
 public:
  SkeletonPlayer() { Runtime::Current().On(Phase::Animation).Add({this, &SkeletonPlayer::Advance}); }

  void Add(Component& component, Skeleton& skeleton) { _entries.push_back({component, &skeleton}); }

  // Keeps a crowd from breathing in step.
  Scatter phases{0};

 private:
  struct Entry {
    Handle<Component> component;
    Skeleton* skeleton;  // the same object
  };

  void Advance() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.component; });
    // Events fired on the way may wake more skeletons and so grow the list. The count is taken
    // beforehand, which leaves newcomers for the next frame, and each entry is copied, since
    // growth may move the originals.
    for (size_t i = 0, count = _entries.size(); i < count; ++i) {
      const auto [component, skeleton] = _entries[i];
      // A component may also have gone since the sweep above, so the handle is checked before the
      // skeleton pointer is used.
      if (!component || !component->IsActiveAndEnabled()) continue;
      skeleton->Advance(skeleton->unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    }
  }

  std::vector<Entry> _entries;
};

void AddPicture(Batch& batch, const Sprite& sprite, Vec2 center, const Affine& artToWorld,
                const Paint& paint) {
  // Back from the drawing's y down to the quad's y up.
  const Affine toWorld{artToWorld.x, -artToWorld.y, artToWorld.Point(center)};
  batch.AddQuad(Rect::Around({}, sprite.Size()), sprite.uv, toWorld, paint);
}

}  // namespace

void Skeleton::DescribeSkeleton(Fields& fields) {
  fields("rig", _rig);
  _localBounds.reset();
  fields("skin", _firstSkin);
  fields("animation", _autoplay);
  fields("loop", _autoplayLoops);
  fields("timeScale", timeScale);
  fields("unscaled", unscaledTime);
  fields("scale", _scale);
  // Reported while the template is read, because Prepare just skips an animation that the rig
  // lacks.
  if (_rig && !_autoplay.empty() && !HasAnimation(_autoplay)) {
    throw ContentError(_rig->path + " has no animation \"" + _autoplay + "\"");
  }
}

void Skeleton::WakeSkeleton(Component& component) {
  Prepare();
  auto& player = Service<SkeletonPlayer>();
  player.Add(component, *this);
  // Unit stays below 1, so the start falls within the loop: a draw of 0.25 with a length of 4
  // starts at 1.
  if (_rig && _rig->ambient) _ambientTime = player.phases.Unit() * _rig->ambient->length;
}

void Skeleton::Prepare() {
  // The flag is raised before the work is done, because SetSkin calls Prepare in turn and the two
  // would otherwise recurse without end.
  if (std::exchange(_prepared, true)) return;
  _state.Reset(_rig);
  SetSkin(_firstSkin);
  if (HasAnimation(_autoplay)) _state.Set(0, _autoplay, _autoplayLoops);
}

// Skin, animation and placements were chosen for the old rig, so they are dropped before Prepare
// runs afresh. Scale, flash and ambient time are kept.
void Skeleton::SetRig(RigPtr rig) {
  _rig = std::move(rig);
  _localBounds.reset();
  _firstSkin.clear();
  _autoplay.clear();
  _placements.clear();
  _prepared = false;
  Prepare();
}

AnimationState& Skeleton::State() {
  Prepare();
  return _state;
}

void Skeleton::SetSkin(std::string_view name) {
  if (!_rig) return SetSkin(std::shared_ptr<const Skin>());
  const Skin* skin = _rig->FindSkin(name);
  // The pointer shares ownership of the whole rig while pointing at one skin in it, so the rig
  // lives on for as long as the skin is worn.
  SetSkin(std::shared_ptr<const Skin>(_rig, skin ? skin : &_rig->skins.front()));
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
  // Must come first: otherwise a later first use would put the template's skin over this one.
  Prepare();
  _skin = std::move(skin);
}

const Skin* Skeleton::GetSkin() {
  Prepare();
  return _skin.get();
}

const RigBone& Skeleton::BoneAt(int bone) const {
  if (!_rig || bone < 0 || bone >= std::ssize(_rig->bones))
    throw std::out_of_range("the skeleton has no such bone");
  return _rig->bones[bone];
}

Vec2 Skeleton::BonePosition(int bone) const {
  const Vec2 pivot = BoneAt(bone).pivot;
  // A bone's map takes points as they were drawn, so the pivot goes in unposed; only the result is
  // brought into local space.
  return ArtToLocal().Point(CurrentPose()[bone].map.Point(pivot));
}

float Skeleton::BoneRotation(int bone) const {
  const Vec2 heading = DirectionOf(BoneAt(bone).heading);
  // Directions go through Vector, which leaves out the shift that Point would add. The flip of y
  // in ArtToLocal turns the drawing's clockwise angle into an anticlockwise one.
  return AngleOf(ArtToLocal().Vector(CurrentPose()[bone].map.Vector(heading)));
}

void Skeleton::PlaceBone(int bone, Vec2 position) {
  const Vec2 pivot = BoneAt(bone).pivot;
  // Keeps at most one placement for each bone, the latest.
  std::erase_if(_placements, [bone](const Pose::Placement& placement) { return placement.bone == bone; });
  // The offset is kept in art units. With 100 of them to the unit and scales of 1, position (2, 1)
  // is (200, -100) in the drawing, and a pivot of (50, 0) leaves (150, -100). A later SetScale
  // therefore moves the placed bone too.
  _placements.push_back({bone, ArtToLocal().Inverse().Point(position) - pivot});
  _posedVersion.reset();
}

void Skeleton::SetScale(Vec2 scale) {
  _scale = scale;
  _localBounds.reset();
}

void Skeleton::Flash(float seconds) { _flashLeft = seconds; }

void Skeleton::Advance(float seconds) {
  if (!_rig || seconds <= 0) return;
  // The flash runs on the seconds passed in, without timeScale, so slowing a skeleton does not
  // lengthen it.
  _flashLeft = std::max(_flashLeft - seconds, 0.f);
  if (_rig->ambient) {
    // Wraps into one loop: 3.9 plus 0.3 with a length of 4 gives 0.2.
    _ambientTime = std::fmod(_ambientTime + seconds * timeScale, _rig->ambient->length);
    // The state's version does not cover the ambient time, so a rig with an ambient animation is
    // solved again after each advance.
    _posedVersion.reset();
  }
  State().Advance(seconds * timeScale);
}

Affine Skeleton::ArtToLocal() const {
  const Vec2 scale = _scale * (_rig->scale / _artUnitsPerUnit);
  return {{scale.x, 0}, {0, -scale.y}, {}};
}

Rect Skeleton::LocalBounds() const {
  if (!_localBounds) {
    _localBounds =
        _rig ? ArtToLocal().Bounds(Rect::Around(_rig->bounds.Center(), _rig->bounds.Size() * kBoundsMargin))
             : Rect{};
  }
  return *_localBounds;
}

// Needs a rig: BoneAt throws without one and DrawSkeleton returns early, both before they call
// this.
const Pose& Skeleton::CurrentPose() const {
  if (_posedVersion != _state.Version()) _pose.Solve(*_rig, _state.Tracks(), _ambientTime, _placements);
  _posedVersion = _state.Version();
  return _pose;
}

void Skeleton::DrawSkeleton(Batch& batch, const Affine& toWorld, Color tint, const Material& material) const {
  if (!_rig || !_skin) return;
  const Pose& pose = CurrentPose();
  const Affine artToWorld = toWorld * ArtToLocal();
  Material look = material;
  // Index order is drawing order, back to front. Poses and tints go by bone, but pictures go by
  // the attachment that the bone shows at the moment.
  for (size_t i = 0; i < _rig->bones.size(); ++i) {
    const RigBone& bone = _rig->bones[i];
    const Pose::Bone& posed = pose[i];
    if (posed.attachment == RigBone::kNone || posed.color.a <= 0) continue;
    const auto& [sprite, center] = _skin->pictures.at(posed.attachment);
    if (!sprite) continue;

    // Both settings are worked out from the caller's material for each bone, so that one bone's
    // look does not carry over to the next.
    look.additive = material.additive || bone.additive;
    look.flash = _flashLeft > 0 && bone.flashes ? kFlashStrength : material.flash;
    const Paint paint{sprite->texture, tint * posed.color * _skin->tints.at(i), &look};
    const Affine boneToWorld = artToWorld * posed.map;
    if (!bone.spray) {
      AddPicture(batch, *sprite, center, boneToWorld, paint);
    } else if (bone.spray->IsShowing(posed.burst)) {
      // Pieces are placed around the pivot, so the origin moves there and the picture's centre is
      // counted from it below: centre (60, 0) with pivot (50, 0) becomes (10, 0).
      const Affine pivotToWorld = boneToWorld * Affine{.origin = bone.pivot};
      for (int piece = 0; piece < bone.spray->count; ++piece) {
        const Affine placed = bone.spray->Piece(piece, posed.burst);
        // One not yet out or already gone would only be dropped by the batch.
        if (placed.x == Vec2(0) && placed.y == Vec2(0)) continue;
        AddPicture(batch, *sprite, center - bone.pivot, pivotToWorld * placed, paint);
      }
    }
  }
}

}  // namespace engine
