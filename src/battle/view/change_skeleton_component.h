#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"
#include "framework/singleton.h"

namespace tarnwick {

// A sprite to wear in place of one attachment of a rig.
struct EquipPart {
  void Describe(Fields& fields);

  SpritePtr sprite;
  std::string slot;
  std::string key = "goggles";
};

// Dresses the skeleton beside it in sprites chosen at run time, a second after it starts or when asked. The
// renderer batches sprites of several atlases together, so the dressed skeleton needs no atlas of its own.
class ChangeSkeletonComponent : public Component {
 public:
  // Adds to what earlier calls put on. With `isRepack` the rig's default skin shows wherever no part does.
  void ChangeSkine(std::optional<std::vector<EquipPart>> eParts, bool isRepack);
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  std::string templateAttachmentsSkin = "base";  // says where each attachment lies
  std::vector<EquipPart> EquipParts;
  std::optional<Skin> customSkin;
};

class ChangeSkeletonSkinManager : public BaseSingleton<ChangeSkeletonSkinManager> {};

}  // namespace tarnwick
