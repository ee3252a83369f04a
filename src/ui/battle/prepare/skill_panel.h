#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

class BaseView;
class QbButton;

// The run's experience and skills, which take the place of the offers while they are shown.
class SkillPanel : public Object {
 public:
  // A press of any of the closers also closes the panel.
  SkillPanel(BaseView& view, std::vector<Handle<QbButton>> closers);

  bool IsOpen() const { return m_Down->IsActive(); }
  void SetOpen(bool open);

 private:
  void RefreshAtrr();
  void Close();

  Handle<BaseView> _view;
  ObjectHandle m_Down;
  std::vector<Handle<QbButton>> _closers;
};

}  // namespace tarnwick
