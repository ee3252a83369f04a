#pragma once

#include "battle/grid/bag_pool_hub.h"
#include "engine/core/routine.h"
#include "ui/framework/base_controller.h"
#include "ui/framework/base_view.h"

namespace tarnwick {

class BackpackGrid;
class PieceArrangement;
class PieceDealer;
class PreparationButtons;
class PreparationCar;
class PreparationGuide;
class SkillPanel;
class TemporaryStorage;

// The preparation screen. Before each node the car drives in, the player arms it from the offers, and it
// drives off to the fight. The view is built once for a run and keeps the grid and the pieces between nodes;
// it only sets its parts going in the right order.
class GameMainView : public BaseView {
 public:
  GameMainView();
  ~GameMainView() override;

  const PieceArrangement& Arrangement() const { return *_arrangement; }
  PreparationGuide& Guide() const { return *_guide; }
  ObjectHandle GetBtnAdGrid() const;
  ObjectHandle GetBtnAdRefresh() const;

 private:
  void OnInit() override;
  void OnEnable(const WindowArgs&) override;
  void OnDisable() override;
  void OnDestroy() override;

  void CreateParts();
  void InitBtnEvent();
  void ResumeRun();
  void InitEquipList();
  void DealNextOffers();
  Routine DelayInit();
  void LockAllBtnOnEnable();
  void DriveIn();
  void RefreshState();
  void ToggleSkillPanel();
  void StartNode();
  void HandOver();

  Owned<BackpackGrid> _grid;
  Owned<TemporaryStorage> m_TemporaryStorage;
  Owned<PieceArrangement> _arrangement;
  Owned<PieceDealer> _dealer;
  Owned<PreparationButtons> _buttons;
  Owned<PreparationCar> _car;
  Owned<SkillPanel> _skillPanel;
  Owned<PreparationGuide> _guide;
  bool IsInitFinish = false;
};

class GameMainViewController : public WindowController<GameMainView, WindowLayer::WINDOW, CacheTime::MAX> {
 public:
  // The name of a piece's templates, as the bag pool gives it.
  static int GetEquipResName(int equipId) { return BagPoolHub::GetEquipResName(equipId); }

 private:
  void OnEnable(const WindowArgs&) override;
  void OnEndDragEquip();
};

}  // namespace tarnwick
