#pragma once

#include "data/item_data.h"
#include "ui/battle/popups/battle_pauser.h"
#include "ui/framework/base_controller.h"

namespace tarnwick {

// Ends a run: the win or lose banner, the rewards to take (doubled for a video) and, after a defeat, two
// shortcuts to the places where the player can get stronger. The saved run is gone as soon as it opens.
class GameSettlementView : public BaseView, public BattlePauser {
 private:
  void OnInit() override;
  void OnEnable(const WindowArgs&) override;
  void OnDisable() override;

  void InitBanner(bool isVictory);
  void InitAward();
  void InitSkip();
  void SetSkip(int index, FuncType target, int language, const std::string& spriteName);

  void OnGet() { Grant(itemDic); }
  void OnGetDouble();
  void OnDoubleVideo(bool success);
  void OnSkip(FuncType target);
  void Grant(const ItemCounts& items);
  void Exit();

  ObjectHandle skipRoot;
  ItemCounts itemDic;
};

class GameSettlementViewController
    : public WindowController<GameSettlementView, WindowLayer::POP, CacheTime::ONCE> {
 private:
  void ConfigSelf() override;
};

}  // namespace tarnwick
