#pragma once

#include <array>
#include <string>

#include "framework/messages/user_event_define.h"
#include "ui/framework/base_controller.h"

namespace cfg::chapter {
struct Chapter;
}

namespace engine {
class Image;
}  // namespace engine

namespace tarnwick {

class QbText;
class RichText;

// The levels tab: one chapter at a time, with its diorama, its three boxes and the buttons that start or
// sweep it, and the current main task.
class LevelView : public BaseView {
 public:
  void RefreshView();

  Handle<QbButton> StartBtn;
  Handle<QbButton> MainTaskBtn;

 private:
  friend class LevelViewController;

  static constexpr int kBoxes = 3;

  void OnInit() override;
  void OnEnable(const WindowArgs&) override { RefreshView(); }

  void RefreshLevelShow();
  void RefreshPicture(const std::string& chapter);
  void RefreshBackdrop(const std::string& region);
  void PlaySkeleton(const std::string& chapter);
  void RefrashDailyTimes();
  void RefreshMainTaskBtn();

  // The boxes are numbered from 1.
  SceneObject& Box(int node) const;
  void RefrashNodeState();
  void RefrashNode(int node, QbButton& box);
  // Offers a box's reward or, if it cannot be had, opens or closes its preview.
  void GetReward(int node);
  void SetRewardItemShow(int node);
  // A second tap on the box whose preview is open closes it.
  void SetRewardObj(int node, const ObjectHandle& panel);
  void CloseNodeInfo();

  Handle<class LevelViewController> winCtrl;
  Handle<QbButton> PassBtn;
  Handle<QbText> PassNumber;
  std::array<Handle<QbButton>, kBoxes> m_Nodes;
  Handle<Image> Slider;
  Handle<QbButton> LeftBtn;
  Handle<QbButton> RightBtn;
  Handle<RichText> m_LevelName;
  Handle<RichText> m_HighWave;
  ObjectHandle LevelIcon;
  ObjectHandle m_Diorama;
  int CurrClickBox = 0;
};

// Knows which chapter is shown, and what may be done with it.
class LevelViewController : public WindowController<LevelView, WindowLayer::WINDOW, CacheTime::MAX> {
 public:
  int CurrLevel() const { return _currLevel; }
  // The chapter shown, or null after a logged error when the tables lack it.
  const cfg::chapter::Chapter* Chapter() const;

  // Whether pressing Start would begin a battle.
  bool CanStartGame() const;
  // Takes the power and leaves for the battle, unless an equipment slot is empty.
  void StartGame();
  // Sweeps the chapter. It is paid for when its reward is taken.
  void PassBtn();
  // Turns to the next or the previous chapter.
  void LevelCtrl(bool isRight);

  void RefreshGameBtn();
  void RefrashLevelCtrlBtn();
  void RefrashLevelNode();
  // Whether a box waits in a chapter on that side.
  bool IsHaveReward(bool isRight) const;

 private:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;

  void SetCurrLevel(int level);
  // A passed node, a change of the sweeps left, or a box taken.
  template <class Message>
  void OnLevelEvent(const Message&);
  void OnSweepsChanged();
  void OnCurrencyChanged();
  void OnSkipView(const UserEventDefine::SkipView& jump);

  int _currLevel = 1;
};

}  // namespace tarnwick
