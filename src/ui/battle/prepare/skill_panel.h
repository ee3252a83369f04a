#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

class BaseView;

// The run's experience and skills, which take the place of the offers and their buttons while they are shown.
class SkillPanel : public Object {
 public:
  explicit SkillPanel(BaseView& view);

  bool IsOpen() const { return m_Down->IsActive(); }
  void SetOpen(bool open);

 private:
  void RefreshAtrr();

  Handle<BaseView> _view;
  ObjectHandle m_Down;
};

}  // namespace tarnwick
