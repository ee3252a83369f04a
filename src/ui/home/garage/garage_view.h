#pragma once

#include "config/car_tables.h"
#include "ui/framework/base_controller.h"

namespace tarnwick {

class QbText;

// The garage tab: one car at a time, with its stars and its ultimate, above the rows that upgrade it.
class GarageView : public BaseView {
 public:
  void RefreshView();
  void RefreshBtnShow();
  void RefrashStar();

 protected:
  void OnInit() override;
  void OnEnable(const WindowArgs&) override;

 private:
  friend class GarageViewController;

  // Null when the table lacks the car on show.
  const cfg::car::Car* Car() const;
  void RefreshCarShow();
  // Drives the car in.
  void PlaySkeleton(TankType tankType);
  void OnUnlockTapped();
  void OpenAdvance();
  void DescribeUltimate();

  ObjectHandle Content;
  Handle<QbButton> LeftBtn;
  Handle<QbButton> RightBtn;
  Handle<QbButton> AdvanceBtn;
  Handle<QbButton> PlayBtn;
  ObjectHandle PlayState;
  Handle<QbButton> UnlockBtn;
  ObjectHandle Tank;
  Handle<QbText> NameText;
  ObjectHandle StarContent;
  Handle<QbButton> m_UltSkill;
};

// Pages through the cars, beginning with the one that is driven.
class GarageViewController : public WindowController<GarageView, WindowLayer::WINDOW, CacheTime::TENM> {
 public:
  GarageViewController();

  void CarShowCtrl(bool isRight);
  void PlayCar();
  void UnlockCar();
  void RefrashCarUpCell();
  // A page button's red point says that something can be done on a car beyond it.
  void RefrashPageBtn();

  int CurrCarID;  // the car on show

 protected:
  void OnEnable(const WindowArgs&) override;

 private:
  int GetCarIndex() const;
  void RefrashAllRedPoint();
  void RefreshButtonsAndRows();
  void OnRefreshCarAdvanceRedPoint();
};

}  // namespace tarnwick
