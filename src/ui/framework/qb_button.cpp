/*
 * Runs listeners on a tap, scales the object while it is pressed and switches its look when
 * locked. Locking has two steps: the images and texts below the button are greyed or restored only
 * when the state changes, then the face is painted on every call. The button's own sprite is set
 * aside while the steel face covers it, and whatever changes the face has to respect that. A lock
 * on a whole object greys its images first and then passes through its buttons.
 */
#include "ui/framework/qb_button.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "shell/audio_manager.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_game_util.h"

namespace tarnwick {

REGISTER_COMPONENT(QbButton);

namespace {

using SceneObject_Extension::GetComInChilds;

constexpr float kSmallestPressScale = 0.5f;
constexpr float kLargestPressScale = 1.5f;
constexpr float kShakeDegrees = 5;
constexpr float kShakeSeconds = 0.2f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeElasticity = 2;

void GreyOut(const std::vector<Handle<Image>>& images, bool isLock) {
  MaterialPtr& grey = UIGameUtil::Get().GrayShader;
  if (!grey) grey = ResManager::Ins().LoadAsset<Material>("Shader/Gray");
  // The grey material is loaded on first use and kept in the shared UIGameUtil. If it fails to
  // load, locking changes no image, while unlocking still puts back the default material.
  if (isLock && !grey) return;
  for (const auto& image : images) image->material = isLock ? *grey : Material{};
}

}  // namespace

void QbButton::Describe(Fields& fields) {
  fields("sound", m_AudioID);
  fields("pressScale", m_AnimScale);
  fields("locked", m_LockedFace);
}

void QbButton::ClearAddListener(Action action) {
  RemoveListener();
  AddListener(std::move(action));
}

void QbButton::Invoke() {
  if (!m_Lock) m_ActionList.CallNewestFirstAfresh();
}

void QbButton::OnClick() {
  if (m_Lock) return;
  // The lock was tested before the listeners run, so one that locks the button does not silence
  // this click.
  Invoke();
  if (m_AudioID != 0 && AudioManager::Exists()) AudioManager::Ins().PlayEffect(m_AudioID);
}

void QbButton::OnPointerDown() {
  if (m_Lock) return;
  _pressed = true;
  Host().SetLocalScale(m_AnimScale);
}

void QbButton::OnPointerUp() {
  _pressed = false;
  if (!m_Lock) Host().SetLocalScale(1);
}

// A button that is hidden under the finger never hears the release.
void QbButton::Disable() {
  if (_pressed) OnPointerUp();
}

void QbButton::SetAnim(float animScale) {
  // 1.2 is kept, while 0.4 and 1.6 both become 1, which leaves the size alone under the finger.
  m_AnimScale = animScale >= kSmallestPressScale && animScale <= kLargestPressScale ? animScale : 1;
}

// The face is painted even when the state stays, since a lock of everything around it greys it.
void QbButton::SetLock(bool isLock) {
  if (std::exchange(m_Lock, isLock) != isLock) {
    GreyOut(Host().GetAllInChildren<Image>(), isLock);
    for (const auto& text : GetComInChilds<QbText>(Host())) text->SetLock(isLock);
    for (const auto& text : GetComInChilds<RichText>(Host())) RichText_Extension::SetLock(text, isLock);
  }
  PaintFace();
}

void QbButton::PaintFace() {
  const auto face = Host().Get<Image>();
  if (!m_LockedFace || !face) return;
  if (!m_Lock) {
    // Empty if the steel face was never shown, in which case the current sprite stays.
    if (m_OpenFace) face->SetSprite(*m_OpenFace);
    m_OpenFace.reset();
    return;
  }
  // Saved only once per lock. A second SetLock(true) would otherwise record the steel face as the
  // button's own and the unlock could not bring the real one back.
  if (!m_OpenFace) m_OpenFace = face->GetSprite();
  face->SetSprite(m_LockedFace);
  // Takes off the grey that GreyOut put on the face, so that the steel sprite shows in its own
  // colours.
  face->material = {};
}

void QbButton::SetBtnColor(Color color) {
  for (const auto& text : GetComInChilds<QbText>(Host())) text->SetOutLineColor(color);
}

void QbButton::SetRedPointActive(bool active) {
  if (const ObjectHandle redPoint = Host().Find("RedPoint")) redPoint->SetActive(active);
}

void QbButton::SetRedPointAnim(bool active) {
  // One endless tween is reused for as long as it lives, so repeated calls do not stack shakes.
  if (!m_ShakeAnim.IsAlive()) {
    m_ShakeAnim = PunchRotation(Host(), kShakeDegrees, kShakeSeconds, kShakeVibrato, kShakeElasticity)
                      .Loops(kEndless, LoopKind::Yoyo);
  }
  if (active) return m_ShakeAnim.Play();
  m_ShakeAnim.Pause();
  // A pause can catch the button in mid-swing, so it is set upright again.
  Host().SetRotation(0);
}

void QbButton::ChangeImg(SpritePtr sprite) {
  // Without a steel face m_OpenFace stays empty, and the new sprite is shown at once even while
  // locked.
  if (m_Lock && m_OpenFace) {
    m_OpenFace = std::move(sprite);
    return;
  }
  Require<Image>(".")->SetSprite(std::move(sprite));
}

void QbButton::SetBtnLanguage(int languageID) {
  if (const auto text = Host().Find<QbText>("Text")) text->SetLanguage(languageID);
  if (const auto text = Host().Find<RichText>("Text")) SetLanguage(text, languageID);
}

void SceneObject_Extension::SetLock(ObjectHandle obj, bool isLock) {
  // Must come before the buttons: their SetLock clears the grey from a steel face, which greying
  // afterwards would cover again.
  GreyOut(GetComInChilds<Image>(obj), isLock);
  for (const auto& text : GetComInChilds<QbText>(obj)) text->SetLock(isLock);
  for (const auto& button : GetComInChilds<QbButton>(obj)) button->SetLock(isLock);
}

}  // namespace tarnwick
