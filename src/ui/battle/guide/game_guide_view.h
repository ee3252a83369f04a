#pragma once

#include <map>
#include <vector>

#include "ui/framework/base_controller.h"

namespace tarnwick {

// The overlay that every guide step is shown in: a mask with a hole, a speech bubble and a pointing hand. Its
// points are those of the guide's canvas.
class GameGuideView : public BaseView {
 public:
  // Which of the window's parts a step uses, and its text.
  struct GuideInfo {
    bool ShowGuideMask;
    bool ShowCheckBtn;
    bool ShowGuideHand;
    bool ShowGuideMessageBox;
    int LanguageID;  // 0 leaves the text as it is
  };

  // From the point that the hand shows to the hand's own position.
  static constexpr Vec2 kHandOffset{140, -140};

  // Switches on the parts that the step uses, and shows its text. With a target, the hole follows that.
  void ShowInfo(int bIndex, int sIndex);
  void ShowInfo(int bIndex, int sIndex, ObjectHandle target, Vec2 size);
  void SetInfoActive(bool showGuideMask, bool showCheckBtn, bool showGuideHand, bool showGuideMessageBox);

  void SetCheckSize(Vec2 size) { maskCheck->SetSizeDelta(size); }
  // The hole closes in from twice its size, and until it has, nothing can be pressed.
  void SetCheckPosAndSize(Vec2 pos, Vec2 size);
  void SetCheckPosAndSize(ObjectHandle trans, float expandRatio);
  // The bubble and the fox stand on `pos`, the fox on the left; reversed, they hang below it, the fox on the
  // right. They slide sideways as far as they must to stay within the safe area.
  void SetMessageBoxPos(Vec2 pos, bool isReversal);
  // Whether an upright bubble and fox there would stay below the top of the safe area.
  bool HasRoomForBubble(Vec2 pos) const;

  ObjectHandle Mask;
  ObjectHandle maskCheck;
  ObjectHandle MessageBox;
  ObjectHandle Hand;
  ObjectHandle CheckBtn;

 private:
  void OnInit() override;
  void OnEnable(const WindowArgs&) override;
  void OnDisable() override;
  void Update();

  // By guide key and step.
  static const std::map<std::pair<int, int>, GuideInfo> _guideInfoDic;

  // A part of the message box that stays upright when the box is turned over, and where the layout puts it.
  struct SpeakerPart {
    ObjectHandle object;
    Vec2 rest;
    bool mirrors;  // faces the other way when the fox speaks from the right
  };
  // How far the parts, on a box at x, must move sideways to keep within the safe area.
  float SlideOnScreen(float x, bool isReversal) const;

  ObjectHandle _target;
  Tween _shrink;
  std::vector<SpeakerPart> _speaker;
  Rect _speakerRect;  // what the bubble and the fox cover upright, from the box's point
};

class GameGuideViewController : public WindowController<GameGuideView, WindowLayer::GUIDE, CacheTime::ONCE> {
 public:
  static constexpr float kHandSeconds = 1.2f;

  // Without its view (before it is built, or once it is gone) these change nothing on screen: the step and
  // the last place given to the hole are only noted.
  void ShowInfo(int bIndex, int sIndex);
  void ShowInfo(int bIndex, int sIndex, ObjectHandle target, Vec2 size);
  void HideAllInfo() {
    if (winView) winView->SetInfoActive(false, false, false, true);
  }
  void OnClickStep() { ClickStep(); }

  void SetCheckSize(Vec2 size) {
    if (winView) winView->SetCheckSize(size);
  }
  void SetCheckPosAndSize(Vec2 pos, Vec2 size);
  void SetCheckPosAndSize(ObjectHandle trans, float expandRatio) {
    if (winView) winView->SetCheckPosAndSize(trans, expandRatio);
  }
  void SetMessageBoxPos(Vec2 pos, bool isReversal);

  void SetHandPos(Vec2 pos) {
    if (winView) winView->Hand->SetAnchoredPosition(pos);
  }
  // The hand slides from one point to the other, over and over.
  void SetHandAnim(Vec2 startPos, Vec2 endPos);
  void KillAllAnim();

  int BIndex = 0;
  int SIndex = 0;
  // What a click on the mask or the check button does. It lasts until a step sets another.
  Action ClickStep;
  // The last place and size given to the hole by a point.
  Vec2 CheckPos;
  Vec2 CheckSize;

 private:
  void OnInit() override { winView = View(); }
  void OnDisable() override { KillAllAnim(); }
  void OnDestroy() override { KillAllAnim(); }

  std::vector<Tween> animList;
  Handle<GameGuideView> winView;
};

}  // namespace tarnwick
