#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"
#include "ui/battle/hud/oil_tank.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tarnwick {

class QbButton;

// The HUD's corner for the car's ultimate: the oil that builds up each second, the video that tops it up and
// the button that spends it. Oil and top-ups carry over from node to node.
class UltimatePanel : public Object {
 public:
  // Finds "BigMove" and "GasolineVolume" below `parent`. It shows locked until UpdateUI.
  explicit UltimatePanel(ObjectHandle parent);

  // Begins a run with the present car: without oil, or with that of the saved run.
  void UpdateUI();
  void RecoverOil();
  // Lights the button when the ultimate is ready and the car is in trouble.
  void UpdateHighlight();
  void UpdateOilAdIcon();
  void Save() const;

 private:
  static constexpr float oilMaxCount = 99999;  // what the gauge's fill is a share of; not the cap

  void OnBigMove();
  void OnTopUp();
  void OnTopUpVideo(bool ok);
  void ShowOil();
  void UpdateOilCount(int count, float precent);
  void UpdateBigMoveBtnState();
  void UpdateTopUpBtnState();
  void SetBigMoveEffect(bool state);
  bool IsReady() const;

  Handle<QbButton> _bigMoveBtn;
  Handle<Image> _bigMoveIcon;
  ObjectHandle _bigMoveEffect;
  ObjectHandle _bigMoveGasoline;
  Handle<Text> _bigMoveGasolineText;
  Handle<Text> _bigMoveUnlockText;
  ObjectHandle _gasoline;
  Handle<Image> _gasolineFore;
  Handle<Text> _gasolineText;
  Handle<QbButton> _gasolineAdBtn;
  Handle<Image> _gasolineIconAd;

  OilTank _oil;
  int AdCount = 0;  // top-ups left
};

}  // namespace tarnwick
