#pragma once

#include "engine/animation/rig.h"

namespace engine {

// Reads the rig format of docs/animation.md. All three throw ContentError.
Rig ReadRig(const Json& json, const std::string& path);

// The steps after the bones. Reading an animation adds the attachments that it switches to.
RigAnimation ReadAnimation(const Json& json, Rig& rig);
void ReadSkins(const Json& json, Rig& rig);

// The value of a bone's Part channel that shows that part, or nothing for "none".
float AddAttachment(Rig& rig, int bone, const std::string& part);
int RequireBone(const Rig& rig, std::string_view name);

// Reads one member of an object, putting its key in front of any complaint.
template <class Read>
void ReadMember(const Json& member, Read read) {
  try {
    read();
  } catch (const ContentError& error) {
    throw ContentError(member.Key() + ": " + error.what());
  }
}

}  // namespace engine
