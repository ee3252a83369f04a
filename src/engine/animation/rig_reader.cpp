/*
 * Builds a rig from its JSON in stages that depend on one another. Bones come first, then settings
 * and animations, which look bones up by name and may add attachments, and skins last, since they
 * hold one picture for each attachment. A ContentError gathers the key of each enclosing member on
 * its way out, until ReadRig puts the place or the path in front.
 */
#include "engine/animation/rig_reader.h"

#include <numeric>

#include "engine/scene/fields.h"

namespace engine {
namespace {

// A bone as it is written, before its names are looked up.
struct BoneEntry {
  void Describe(Fields& fields) {
    fields("at", bone.pivot);
    fields("parent", parent);
    fields("part", part);
    fields("z", z);
    fields("x", bone.setup[BoneValues::X]);
    fields("y", bone.setup[BoneValues::Y]);
    fields("turn", bone.setup[BoneValues::Turn]);
    fields("scale", scale);
    fields("alpha", bone.setup[BoneValues::Alpha]);
    fields("color", color);
    fields("additive", bone.additive);
    fields("flashes", bone.flashes);
    fields("heading", bone.heading);
    fields("lookAt", lookAt);
    fields("limits", bone.turnLimits);
    fields("spray", bone.spray);
  }

  RigBone bone;
  std::string parent;
  std::string part;
  std::string lookAt;
  float z = 0;
  Vec2 scale{1, 1};
  Color color;
};

BoneEntry ReadBoneEntry(const Json& json) {
  BoneEntry entry;
  // The key is also the default part, so a bone shows the part of its own name unless "part" says
  // otherwise.
  entry.bone.name = entry.part = json.Key();
  if (json.IsArray()) {
    entry.bone.pivot = {json[0].Float(), json[1].Float()};
    if (json.Items().size() > 2) entry.parent = json[2].String();
    if (json.Items().size() > 3) throw ContentError("expected [x, y] or [x, y, parent]");
  } else {
    Fields::Read(json, entry);
  }
  BoneValues& setup = entry.bone.setup;
  // A written scale goes to these two and leaves Scale at 1; that third channel is the one an
  // animation's "scale" moves.
  setup[BoneValues::ScaleX] = entry.scale.x;
  setup[BoneValues::ScaleY] = entry.scale.y;
  setup[BoneValues::Red] = entry.color.r;
  setup[BoneValues::Green] = entry.color.g;
  setup[BoneValues::Blue] = entry.color.b;
  // Multiplied, because "alpha" has been read into it already: 0.5 there and a colour with alpha
  // 0.5 make 0.25.
  setup[BoneValues::Alpha] *= entry.color.a;
  if (auto& spray = entry.bone.spray) {
    // The seed is a hash of the bone's name, so it is the same at every load: "ab" gives 97 * 31 +
    // 98 = 3105.
    spray->Seed(std::accumulate(json.Key().begin(), json.Key().end(), 0u,
                                [](uint32_t sum, char c) { return sum * 31 + c; }));
  }
  return entry;
}

// Walks depth first: a bone is added only after its parent and the bone it looks at, and one
// already listed is skipped.
void AddToPoseOrder(Rig& rig, int index, size_t depth = 0) {
  if (index == RigBone::kNone || std::ranges::count(rig.poseOrder, index) > 0) return;
  const RigBone& bone = rig.bones[index];
  // A chain without a loop cannot be longer than the rig has bones. If two bones are each other's
  // parent in a rig of two, depth reaches 3 and this throws; without it the recursion would not
  // end.
  if (depth > rig.bones.size()) throw ContentError(bone.name + " depends on itself");
  AddToPoseOrder(rig, bone.parent, depth + 1);
  AddToPoseOrder(rig, bone.lookAt, depth + 1);
  rig.poseOrder.push_back(index);
}

void ReadBones(const Json& json, Rig& rig) {
  std::vector<BoneEntry> entries;
  for (const Json& member : json.Items())
    ReadMember(member, [&] { entries.push_back(ReadBoneEntry(member)); });
  // Sorting must come before any index is taken, since parents, attachments and timelines all
  // store indices. It is stable, so bones of equal z keep the order in which they were read.
  std::ranges::stable_sort(entries, {}, &BoneEntry::z);
  for (const BoneEntry& entry : entries) rig.bones.push_back(entry.bone);

  const int count = static_cast<int>(entries.size());
  // Names are looked up only now that all bones are in place, so a bone may name a parent written
  // after it. Entries and bones still match index for index.
  for (int i = 0; i < count; ++i) {
    if (!entries[i].parent.empty()) rig.bones[i].parent = RequireBone(rig, entries[i].parent);
    if (!entries[i].lookAt.empty()) rig.bones[i].lookAt = RequireBone(rig, entries[i].lookAt);
    rig.bones[i].setup[BoneValues::Part] = AddAttachment(rig, i, entries[i].part);
  }
  // Needs every parent and lookAt to be set, so it cannot join the loop above.
  for (int i = 0; i < count; ++i) AddToPoseOrder(rig, i);
}

void ReadSetting(const Json& member, Rig& rig) {
  const std::string& key = member.Key();
  if (key == "animations") {
    for (const Json& item : member.Items())
      ReadMember(item, [&] { rig.animations.push_back(ReadAnimation(item, rig)); });
  } else if (key == "ambient") {
    rig.ambient = ReadAnimation(member, rig);
  } else if (key == "mix") {
    rig.mixSeconds = member.Float();
  } else if (key == "scale") {
    rig.scale = member.Float();
  } else if (key != "bones" && key != "skins") {
    // "bones" and "skins" are let through because ReadRig reads them itself; any other key is an
    // error, which catches misspellings.
    throw ContentError("a rig has no such setting");
  }
}

}  // namespace

Rig ReadRig(const Json& json, const std::string& path) {
  Rig rig;
  rig.path = path;
  try {
    ReadMember(json["bones"], [&] { ReadBones(json["bones"], rig); });
    if (rig.bones.empty()) throw ContentError("a rig needs bones");
    for (const Json& member : json.Items()) ReadMember(member, [&] { ReadSetting(member, rig); });
    ReadSkins(json["skins"], rig);
  } catch (const ContentError& error) {
    throw ContentError(std::string(json.Place().empty() ? path : json.Place()) + ": " + error.what());
  }
  return rig;
}

// An attachment belongs to one bone: two bones that show "eye" get an entry each, while a repeated
// request from the same bone finds the entry it already has.
float AddAttachment(Rig& rig, int bone, const std::string& part) {
  if (part == "none") return RigBone::kNone;
  if (rig.FindAttachment(bone, part) == RigBone::kNone) rig.attachments.push_back({bone, part});
  return static_cast<float>(rig.FindAttachment(bone, part));
}

int RequireBone(const Rig& rig, std::string_view name) {
  const int bone = rig.FindBone(name);
  if (bone == RigBone::kNone) throw ContentError("there is no bone \"" + std::string(name) + "\"");
  return bone;
}

}  // namespace engine
