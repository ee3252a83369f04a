#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "ui/framework/base_cell.h"

namespace tarnwick {

// The game's button: it changes size while pressed, clicks audibly and can be locked. Its own object carries
// an image; the children "Text" and "RedPoint" are optional.
//
// Locked, every button looks the same: its face turns to the steel face that its style names as `locked`, its
// icons turn grey and its texts take the locked colours, light over their ink outline. A button whose style
// names no steel face is greyed all over instead.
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
  // The steel face that it shows while locked, if its style names one.
  const SpritePtr& LockedFace() const { return m_LockedFace; }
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
  // While locked the steel face stays, and this one comes back with the unlock.
  void ChangeImg(SpritePtr sprite);
  void SetBtnLanguage(int languageID);

  void Describe(Fields& fields) override;

 protected:
  void OnPointerDown() override;
  void OnPointerUp() override;
  void Disable() override;

 private:
  // Shows the steel face while locked and its own otherwise; without a steel face it does nothing.
  void PaintFace();

  CallbackList<> m_ActionList;
  bool m_Lock = false;
  SpritePtr m_LockedFace;               // from the style
  std::optional<SpritePtr> m_OpenFace;  // kept while the steel one is shown
  int m_AudioID = kClickSound;
  float m_AnimScale = 1.2f;
  Tween m_ShakeAnim;
  bool _pressed = false;
};

namespace SceneObject_Extension {

// Locks, or unlocks, the images, plain texts and buttons below an object: each button as above, and the rest
// greyed.
void SetLock(ObjectHandle obj, bool isLock);

}  // namespace SceneObject_Extension

}  // namespace tarnwick
