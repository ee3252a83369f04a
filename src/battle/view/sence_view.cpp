#include <deque>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {
namespace {

constexpr float wight = 13.64f;

class SenceView;

// One piece of a scenery strip. It needs something to draw on its own object, by which it knows that it is
// seen.
class SenceItem : public Component {
 public:
  static float GetWight() { return wight; }

  Handle<SenceView> _senceView;

 private:
  void OnBecameVisible() override { _isVisible = true; }
  void OnBecameInvisible() override;

  bool _isVisible = false;
};

// Stands its items in a row, and moves each one that the camera has left behind to the row's end.
class SenceView : public Component {
 public:
  void Requeue(Handle<SenceItem> item) { senceItems.push_back(item); }

 private:
  void OnWake() override {
    for (const ObjectHandle child : Host().Children()) {
      const auto item = child->Get<SenceItem>();
      if (!item) continue;
      item->_senceView = this;
      Append(*child);
    }
  }

  void OnUpdate() override {
    if (senceItems.empty()) return;
    if (senceItems.front()) Append(senceItems.front()->Host());
    senceItems.pop_front();
  }

  void Append(SceneObject& item) {
    item.SetLocalPosition({lastpos, item.LocalPosition().y});
    SetLastPos();
  }

  void SetLastPos() { lastpos += SenceItem::GetWight(); }

  std::deque<Handle<SenceItem>> senceItems;
  float lastpos = 0;  // local, so that the row has no gap when the strip is moved after waking
};

void SenceItem::OnBecameInvisible() {
  if (std::exchange(_isVisible, false) && _senceView) _senceView->Requeue(this);
}

REGISTER_COMPONENT(SenceItem);
REGISTER_COMPONENT(SenceView);

}  // namespace
}  // namespace tarnwick
