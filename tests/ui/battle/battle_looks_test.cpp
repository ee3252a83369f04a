/*
 * Drives battles in the first chapter with player commands and calls Look at each window on the
 * way, once through a run that is lost and once through a victory. The commands depend on the
 * screen that the ones before them left open, so their order matters.
 */
#include "data/hubs/level_hub.h"
#include "ui/looks_test.h"

namespace test {
namespace {

// The first chapter, replayed by someone who has the ultimate and the storage.
class SlowBattleLooks : public LooksTest {
 public:
  SlowBattleLooks() {
    // Set before the battle starts, so that it opens with those features unlocked.
    tarnwick::LevelHub::Ins().LevelData().SetCurrLevel(5);
    Run("battle 1");
    AwaitParking();
  }

  void Play(std::initializer_list<const char*> commands) {
    for (const char* command : commands) Run(command);
  }
  // The extra three seconds let the car park after the view appears.
  void AwaitParking() { Play({"until GameMainView", "wait 3"}); }
  void WinNode() {
    Play({"tap BtnStart", "win"});
    AwaitParking();
  }
};

TEST_P(SlowBattleLooks, OfARunThatIsLostPassTheAudit) {
  Play({"drag SelectWeapon/#0 GridLayer/Item1-2", "wait 0.3", "tap SelectWeapon/#0/Image"});
  Look("piece-details");
  Play({"tap GameEquipInfoView/SafeArea/BG/CloseBtn", "tap BtnCoinRefresh", "tap BtnCoinRefresh"});
  Look("coin-offer");
  // Waits until the closed window is gone, so that it does not lie over the next tap.
  Play({"tap GetCoinView/SafeArea/BG/TwoBottom/LeftBtn", "until !GetCoinView", "tap TemporaryStorage"});
  Look("storage-offer");
  Play({"tap TemporaryStorageView/SafeArea/Panel/CloseBtn", "until !TemporaryStorageView"});

  Play({"tap BtnStart", "hurt 20"});
  Look("fight");
  Play({"levelup", "wait 0.5"});
  Look("skill-choice");
  Play({"tap Card1/Bg", "wait 0.1", "tap GameTopView/SafeArea/Top/Pause/Btn"});
  Look("pause");
  Play({"tap ContinueBtn", "until !StopView", "open BossApperaView"});
  Look("boss-warning");
  // Nothing is tapped here, as the boss warning closes by itself.
  Play({"until !BossApperaView", "win"});
  Look("node-cleared");

  AwaitParking();
  Look("preparation");
  Run("tap BtnTeXing");
  Look("skill-panel");
  Run("tap GameMainView/SafeArea/Down/ScrollView/Viewport/AttrContent/#0");
  Look("skill-details");
  // The earlier hurt of 20 left the car running, while this one wrecks it and brings the offer to
  // revive.
  Play({"tap CloseInfoBtn", "tap BtnTeXing", "tap BtnStart", "hurt 500", "until GameReviveView"});
  Look("revive");
  Play({"tap GameReviveView/SafeArea/Panel/BtnClose", "until GameSettlementView", "wait 1"});
  Look("defeat");
}

TEST_P(SlowBattleLooks, OfAVictoryPassTheAudit) {
  WinNode();
  WinNode();
  // The third win ends the run in the settlement instead of another preparation, so WinNode, which
  // waits for GameMainView, does not fit here.
  Play({"tap BtnStart", "win", "until GameSettlementView", "wait 1"});
  Look("victory");
}

INSTANTIATE_LOOKS(SlowBattleLooks);

}  // namespace
}  // namespace test
