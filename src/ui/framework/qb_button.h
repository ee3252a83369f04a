#pragma once

#include "engine/animation/tween.h"
#include "ui/framework/base_cell.h"

namespace tarnwick {

// The game's button: it changes size while pressed, clicks audibly and can be locked, which greys it out. Its
// own object carries an image; the children "Text" and "RedPoint" are optional.
class QbButton : public BaseCell {
 public:
  // Listeners run newest first, each taken from the list as it stands when its turn comes, so one that clears
  // the list is the last to run. A method that is already listening is not added again.
  void AddListener(Action action) { m_ActionList.AppendUnique(std::move(action)); }
  void ClearAddListener(Action action);
  void RemoveListener() { m_ActionList.Clear(); }
  void Invoke();
  void OnClick() override;

  bool IsLocked() const { return m_Lock; }
  // Whether a tap would do anything beyond the click.
  bool HasListener() const { return !m_ActionList.IsEmpty(); }
  void SetLock(bool isLock);
  // The scale while pressed. Anything outside 0.5 to 1.5 means no change of size.
  void SetAnim(float animScale);
  // 0 is silent.
  void SetAudioID(int id) { m_AudioID = id; }
  // Colours the outline of its plain texts.
  void SetBtnColor(Color color);
  void SetRedPointActive(bool active);
  // Shakes the whole button for attention.
  void SetRedPointAnim(bool active);
  void ChangeImg(SpritePtr sprite);
  void SetBtnLanguage(int languageID);

  void Describe(Fields& fields) override;

 protected:
  void OnPointerDown() override;
  void OnPointerUp() override;
  void Disable() override;

 private:
  CallbackList<> m_ActionList;
  bool m_Lock = false;
  int m_AudioID = kClickSound;
  float m_AnimScale = 1.2f;
  Tween m_ShakeAnim;
  bool _pressed = false;
};

namespace SceneObject_Extension {

// Greys out, or restores, the images, plain texts and buttons below an object.
void SetLock(ObjectHandle obj, bool isLock);

}  // namespace SceneObject_Extension

}  // namespace tarnwick
