/*
 * Shows a guide step and takes the taps on it. Step code calls the controller, which notes the
 * step and passes the calls on to the view; the view switches its parts by a table keyed by guide
 * and step. A tap on the mask or the check button comes back through OnClickStep to whatever
 * ClickStep the step has set. The hole is placed in one of two ways: it follows a target from
 * Update, or it is put at a point and shrinks there.
 */
#include "ui/battle/guide/game_guide_view.h"

#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "framework/frame_helper.h"
#include "framework/log.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/game_guide_util.h"
#include "ui/battle/guide/guide_mask.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"

namespace tarnwick {
namespace {

constexpr float kShrinkSeconds = 0.4f;
constexpr float kScreenMargin = 24;
constexpr float kHalfTurn = 180;

}  // namespace

// clang-format off
const std::map<std::pair<int, int>, GameGuideView::GuideInfo> GameGuideView::_guideInfoDic = {
    //          mask   check  hand   box
    {{1, 1},   {false, false, true,  true,  2090}},
    {{1, 2},   {false, false, false, true,  2090}},
    {{1, 3},   {true,  false, false, true,  2091}},
    {{1, 4},   {false, false, true,  true,  2092}},
    {{1, 5},   {false, false, true,  true,  2090}},
    {{1, 6},   {true,  true,  false, true,  2093}},
    {{1, 7},   {true,  false, false, true,  2094}},
    {{2, 1},   {true,  false, false, true,  40023}},
    {{2, 2},   {true,  false, false, true,  40024}},
    {{2, 3},   {true,  false, false, true,  40025}},
    {{2, 4},   {false, false, false, false, 0}},
    {{3, 1},   {true,  false, false, true,  40068}},
    {{3, 2},   {true,  false, false, true,  40069}},
    {{3, 3},   {true,  false, false, true,  40070}},
    {{3, 4},   {true,  false, false, true,  0}},
    {{4, 1},   {true,  true,  false, true,  40094}},
    {{4, 2},   {true,  true,  false, true,  40101}},
    {{4, 3},   {true,  false, false, true,  40095}},
    {{4, 4},   {false, false, true,  true,  40102}},
    {{4, 5},   {false, false, false, true,  0}},
    {{5, 1},   {true,  true,  false, true,  40101}},
    {{5, 2},   {true,  false, false, true,  40097}},
    {{5, 3},   {true,  false, false, true,  0}},
    {{106, 1}, {true,  false, false, true,  45206}},
    {{106, 2}, {true,  false, false, true,  45312}},
    {{106, 3}, {true,  false, true,  false, 0}},
    {{106, 4}, {false, false, false, false, 0}},
};
// clang-format on

REGISTER_WINDOW(GameGuideViewController);

void GameGuideView::OnInit() {
  Mask = Require("Mask");
  maskCheck = Require("Mask/Check");
  MessageBox = Require("MessageBox");
  for (const auto& [name, mirrors] :
       {std::pair("Bubble", false), {"Tail", true}, {"Fox", true}, {"Text", false}}) {
    const ObjectHandle part = MessageBox->Require(name);
    // The positions are read once, while the box is upright, and SetMessageBoxPos computes from
    // them, so repeated calls do not add up.
    _speaker.push_back({part, part->AnchoredPosition(), mirrors});
  }
  const auto extent = [this](const char* name) {
    const ObjectHandle part = MessageBox->Require(name);
    return Rect::Around(part->AnchoredPosition(), part->Size());
  };
  _speakerRect = extent("Bubble").Union(extent("Fox"));
  Hand = Require("Hand");
  CheckBtn = Require("CheckBtn");
  const auto winCtrl = Ctrl<GameGuideViewController>();
  Require<GuideMask>("Mask")->SetAction({winCtrl.Get(), &GameGuideViewController::OnClickStep});
  BindButton("CheckBtn", {this, [winCtrl] {
                            // Closed first, because the click may show the next step in this same
                            // window, and closing afterwards could take that away.
                            winCtrl->CloseSelf();
                            winCtrl->OnClickStep();
                          }});
  Require("AnimMask")->SetActive(false);
}

void GameGuideView::OnEnable(const WindowArgs&) {
  FrameHelper::Ins().AddUpdate(FrameUpdateType::UPDATE, {this, &GameGuideView::Update});
}

void GameGuideView::OnDisable() {
  GameGuideHub::Ins().SetIsShowGuide(false);
  FrameHelper::Ins().RemoveUpdate(FrameUpdateType::UPDATE, {this, &GameGuideView::Update});
}

void GameGuideView::Update() {
  constexpr float kLeastMove = 1e-10f;
  if (!_target) return;
  const Vec2 offset = _target->Position() - maskCheck->Position();
  // Both positions are in world space, so the hole follows whatever the two parents are. The
  // squared distance is compared: 1e-10 stands for a move of 0.00001 units.
  if (glm::dot(offset, offset) >= kLeastMove) maskCheck->SetPosition(_target->Position());
}

void GameGuideView::ShowInfo(int bIndex, int sIndex) { ShowInfo(bIndex, sIndex, {}, {}); }

void GameGuideView::ShowInfo(int bIndex, int sIndex, ObjectHandle target, Vec2 size) {
  // Set even when it is empty, or Update would go on pulling the hole to the old target and off
  // the place that SetCheckPosAndSize gives it.
  _target = target;
  const auto found = _guideInfoDic.find({bIndex, sIndex});
  if (found == _guideInfoDic.end()) return Log::Error("没有为引导步骤配置数据:{0}-{1}", bIndex, sIndex);
  const GuideInfo& info = found->second;
  SetInfoActive(info.ShowGuideMask, info.ShowCheckBtn, info.ShowGuideHand, info.ShowGuideMessageBox);
  if (target) {
    // Moves the hole at once, so that it is not seen at its old place until the next frame.
    Update();
    SetCheckSize(size);
  }
  if (info.LanguageID > 0) MessageBox->Require<QbText>("Text")->SetLanguage(info.LanguageID);
}

void GameGuideView::SetInfoActive(bool showGuideMask, bool showCheckBtn, bool showGuideHand,
                                  bool showGuideMessageBox) {
  Mask->SetActive(showGuideMask);
  CheckBtn->SetActive(showCheckBtn);
  Hand->SetActive(showGuideHand);
  MessageBox->SetActive(showGuideMessageBox);
}

void GameGuideView::SetCheckPosAndSize(Vec2 pos, Vec2 size) {
  const ObjectHandle blocker = Require("AnimMask");
  blocker->SetActive(true);
  maskCheck->SetAnchoredPosition(pos);
  SetCheckSize(size * 2.f);
  // An earlier shrink is killed so that two tweens do not write the same size. A hole of 150 by
  // 150 starts at 300 by 300 and gets to its size in 0.4 seconds. Unscaled time lets it end while
  // the game's time stands still; otherwise the blocker would stay up.
  _shrink.Kill();
  _shrink = TweenSize(maskCheck, size, kShrinkSeconds)
                .Ease(Easing::InOutQuad)
                .Unscaled()
                .OnComplete({this, [blocker] { blocker->SetActive(false); }});
}

void GameGuideView::SetCheckPosAndSize(ObjectHandle trans, float expandRatio) {
  // The centre and not the pivot, as the hole is placed by its middle. A target of 100 by 50 at a
  // ratio of 1.2 gives 120 by 60.
  SetCheckPosAndSize(GameGuideUtil::GetRectByCanvas(trans).Center(), trans->Size() * expandRatio);
}

// Turned over with the box, each part is turned back upright and mirrored from left to right only: the band
// that the parts fill keeps them in the same order from top to bottom.
void GameGuideView::SetMessageBoxPos(Vec2 pos, bool isReversal) {
  MessageBox->SetLocalRotation(isReversal ? kHalfTurn : 0);
  MessageBox->SetAnchoredPosition(pos);
  const float slide = SlideOnScreen(pos.x, isReversal);
  const float band = _speakerRect.min.y + _speakerRect.max.y;
  // In the turned box both axes run backwards, so a slide to the right is subtracted. With a
  // speaker rectangle from 0 to 300 in height and no slide, a part at (-100, 250) is given (-100,
  // 50) and appears at (100, -50); one at height 40 appears at -260, still below it.
  for (const SpeakerPart& part : _speaker) {
    const Vec2 rest = part.rest;
    part.object->SetLocalRotation(isReversal ? -kHalfTurn : 0);
    part.object->SetAnchoredPosition(isReversal ? Vec2(rest.x - slide, band - rest.y)
                                                : rest + Vec2(slide, 0));
    if (part.mirrors) part.object->SetLocalScale({isReversal ? -1.f : 1.f, 1.f});
  }
}

// A positive result is a move to the right. With limits of -516 and 516 and a bubble reaching 300
// to both sides, a box at 400 covers 100 to 700 and must move by -184. Reversed, the rectangle's
// two ends change sign and place. What is wider than the room is centred, so that both ends stick
// out equally.
float GameGuideView::SlideOnScreen(float x, bool isReversal) const {
  const float left = ScreenToLocal(*Root(), App().SafeArea().min).x + kScreenMargin;
  const float right = ScreenToLocal(*Root(), App().SafeArea().max).x - kScreenMargin;
  const float from = x + (isReversal ? -_speakerRect.max.x : _speakerRect.min.x);
  const float to = x + (isReversal ? -_speakerRect.min.x : _speakerRect.max.x);
  if (to - from > right - left) return (left + right - from - to) / 2;
  return std::max(0.f, left - from) - std::max(0.f, to - right);
}

bool GameGuideView::HasRoomForBubble(Vec2 pos) const {
  const float top = ScreenToLocal(*Root(), App().SafeArea().max).y;
  // Only the height is tested, as SetMessageBoxPos sees to the sides. With the top at 900 and a
  // bubble reaching up 300, pos.y may be at most 576.
  return pos.y + _speakerRect.max.y + kScreenMargin <= top;
}

void GameGuideViewController::ShowInfo(int bIndex, int sIndex) { ShowInfo(bIndex, sIndex, {}, {}); }

void GameGuideViewController::ShowInfo(int bIndex, int sIndex, ObjectHandle target, Vec2 size) {
  BIndex = bIndex;
  SIndex = sIndex;
  if (winView) winView->ShowInfo(bIndex, sIndex, target, size);
}

void GameGuideViewController::SetCheckPosAndSize(Vec2 pos, Vec2 size) {
  CheckPos = pos;
  CheckSize = size;
  if (winView) winView->SetCheckPosAndSize(pos, size);
}

void GameGuideViewController::SetMessageBoxPos(Vec2 pos, bool isReversal) {
  if (winView) winView->SetMessageBoxPos(pos, isReversal);
}

void GameGuideViewController::SetHandAnim(Vec2 startPos, Vec2 endPos) {
  if (!winView) return;
  // The tween is given only its end, so the hand has to stand at the start before it is made.
  // Earlier tweens must be killed by the caller, or two endless ones would pull at the same hand.
  SetHandPos(startPos + GameGuideView::kHandOffset);
  animList.push_back(TweenAnchoredPosition(winView->Hand, endPos + GameGuideView::kHandOffset, kHandSeconds)
                         .Loops(kEndless));
}

void GameGuideViewController::KillAllAnim() {
  // The list is emptied before the kills, and the old one lives until the loop ends, so a second
  // call finds nothing left to kill.
  for (const Tween& tween : std::exchange(animList, {})) tween.Kill();
}

}  // namespace tarnwick
