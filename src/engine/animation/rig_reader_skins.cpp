/*
 * Makes a skin for "default" and for each other name found in the folder's sprites or in the JSON.
 * Pictures run parallel to the rig's attachments and tints to its bones, so this has to come after
 * the last attachment is added. Wardrobe finds the sprites; ReadSkins then adds tints and bounds,
 * and finally checks that the parts asked for exist.
 */
#include <set>

#include "engine/animation/rig_reader.h"
#include "engine/render/atlas.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Sprites are named "barrel", or "barrel@03@04" for the barrel of skins 03 and 04.
constexpr char kSkinMark = '@';

std::vector<std::string> SkinsNamedBy(const std::string& sprite) {
  std::vector<std::string> skins;
  for (size_t mark = sprite.find(kSkinMark); mark != std::string::npos;) {
    const size_t start = mark + 1;
    mark = sprite.find(kSkinMark, start);
    // After the last mark, find gives npos and the count is larger than what is left, so substr
    // takes the rest: "barrel@03@04" gives "03" and "04".
    skins.push_back(sprite.substr(start, mark - start));
  }
  return skins;
}

// Finds the pictures of a rig's attachments among the sprites in its folder and in shared atlases.
class Wardrobe {
 public:
  explicit Wardrobe(const Rig& rig) : _rig(rig) {
    // "Skeleton/Gloop/Gloop_SkeletonData" leads to "Skeleton/Gloop/Parts". Without that atlas,
    // only attachments named by a path with a '/' get a picture.
    const std::string path = rig.path.substr(0, rig.path.rfind('/')) + "/Parts";
    if (Assets().Contains(path)) _parts = Assets().Load<Atlas>(path);
  }

  std::set<std::string> SkinNames() const {
    std::set<std::string> names;
    if (!_parts) return names;
    for (const auto& [sprite, unused] : _parts->Sprites()) {
      for (std::string& name : SkinsNamedBy(sprite)) names.insert(std::move(name));
    }
    return names;
  }

  Skin MakeSkin(const std::string& name) const {
    Skin skin{name, {}, std::vector<Color>(_rig.bones.size())};
    for (const RigAttachment& attachment : _rig.attachments)
      skin.pictures.push_back(PictureOf(attachment, name));
    return skin;
  }

 private:
  Skin::Picture PictureOf(const RigAttachment& attachment, const std::string& skin) const {
    const Vec2 pivot = _rig.bones[attachment.bone].pivot;
    if (attachment.name.find('/') != std::string::npos)
      return {Assets().Load<Sprite>(attachment.name), pivot};
    const SpritePtr sprite = FindPart(attachment.name, skin);
    if (!sprite) return {};
    // Another bone's part was drawn around that bone's pivot.
    const int owner = _rig.FindBone(attachment.name);
    // If the owner's pivot is (10, 20) and this bone's is (30, 20), the picture moves by (20, 0).
    // A bone that shows its own part gets no shift.
    const Vec2 shift = owner == RigBone::kNone ? Vec2(0) : pivot - _rig.bones[owner].pivot;
    // Sprite bounds count y upward and the drawing counts it downward, hence the change of sign.
    return {sprite, sprite->bounds.Center() * Vec2(1, -1) + shift};
  }

  SpritePtr FindPart(const std::string& part, const std::string& skin) const {
    if (!_parts) return nullptr;
    for (const auto& [sprite, unused] : _parts->Sprites()) {
      // The mark is part of the prefix, so that "arm" does not match "armor@03".
      if (sprite.starts_with(part + kSkinMark) && std::ranges::count(SkinsNamedBy(sprite), skin) > 0) {
        return _parts->Find(sprite);
      }
    }
    // With no sprite marked for this skin, the unmarked one serves, so a skin needs sprites only
    // for the parts in which it differs.
    return _parts->Find(part);
  }

  const Rig& _rig;
  AtlasPtr _parts;
};

// A bone need not have a part of its own name, but a part that is asked for must exist in some skin.
void CheckAttachments(const Rig& rig) {
  for (size_t i = 0; i < rig.attachments.size(); ++i) {
    const auto& [bone, name] = rig.attachments[i];
    const bool drawn =
        std::ranges::any_of(rig.skins, [i](const Skin& skin) { return skin.pictures[i].sprite != nullptr; });
    if (!drawn && name != rig.bones[bone].name) throw ContentError("there is no part \"" + name + "\"");
  }
}

Rect BoundsOf(const Rig& rig, const Skin& skin) {
  Rect bounds;
  for (size_t i = 0; i < skin.pictures.size(); ++i) {
    const auto& [sprite, center] = skin.pictures[i];
    const auto& spray = rig.bones[rig.attachments[i].bone].spray;
    // The distance counts once for each side: a sprite of 10 by 10 with an area of 20 by 20 and a
    // distance.y of 15 takes up 60 by 60.
    const Vec2 scattered = spray ? spray->area + 2 * spray->distance.y : Vec2(0);
    if (sprite) bounds = bounds.Union(Rect::Around(center, sprite->Size() + scattered));
  }
  return bounds;
}

}  // namespace

void ReadSkins(const Json& json, Rig& rig) {
  const Wardrobe wardrobe(rig);
  std::set<std::string> names = wardrobe.SkinNames();
  for (const Json& skin : json.Items()) names.insert(skin.Key());
  // Taken out so that "default" is not made twice and can go in first, where Skeleton::SetSkin
  // looks when it does not find a name.
  names.erase("default");

  rig.skins.push_back(wardrobe.MakeSkin("default"));
  for (const std::string& name : names) rig.skins.push_back(wardrobe.MakeSkin(name));
  for (Skin& skin : rig.skins) {
    // Tints do not carry over from "default": each skin takes only those under its own name.
    for (const Json& tint : json[skin.name].Items())
      ReadValue(tint, skin.tints[RequireBone(rig, tint.Key())]);
    rig.bounds = rig.bounds.Union(BoundsOf(rig, skin));
  }
  // Waits for all the skins, since a part drawn in just one of them is enough.
  CheckAttachments(rig);
}

}  // namespace engine
