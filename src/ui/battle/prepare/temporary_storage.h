#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace engine {
class Image;
}

namespace tarnwick {

// The slot in which one piece can be parked. It is locked until a video has been watched, once in a run.
class TemporaryStorage : public Object {
 public:
  explicit TemporaryStorage(ObjectHandle go);

  // Whether it is locked, on screen or not.
  bool IsHasAd() const { return temporaryStorageAd->IsActive(); }
  bool TakesDrops() const { return !IsHasAd() && m_TemporaryStorageObj->IsActiveInHierarchy(); }
  void SetAdState(bool state);
  void RefreshAdIcon();

  // In the world: the area that takes drops, and where a stored piece lies.
  engine::Rect Rect() const;
  Vec2 GetPos() const;
  // The slot's object, which is the parent of a stored piece.
  ObjectHandle GetTran() const { return m_TemporaryStorageObj; }

 private:
  void OnClick();
  void OnAnswer(bool watched);

  ObjectHandle m_TemporaryStorageObj;
  ObjectHandle temporaryStorageAd;
  ObjectHandle temporaryStorageBubble;
  Handle<Image> temporaryStorageAdImag;
  ObjectHandle leftTop;
  ObjectHandle leftBottom;
  ObjectHandle rightBottom;
};

}  // namespace tarnwick
