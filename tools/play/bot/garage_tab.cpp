/*
 * Spends on the favourite car's stars and upgrades, and picks the car to drive, through taps on
 * the garage tab. UpgradeCar turns the showroom to the car, adds stars, then buys tracks one at a
 * time on BestBuy's advice. ChooseCar follows the main task's wish for a car and falls back on the
 * favourite.
 */
#include "data/hubs/garage_hub.h"
#include "play/bot/hands.h"
#include "play/bot/main_task.h"
#include "play/bot/screens.h"
#include "shell/table_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/garage/garage_view.h"

namespace play {
namespace {

using namespace tarnwick;

const std::string kShowroom = "GarageView/SafeArea/bgU/Up/";
const std::string kTracks = "GarageView/SafeArea/bgD/Middle/GarageScroll/Viewport/Content/";

// The ultimate is upgraded only while that is this much cheaper.
constexpr int kUltimateDiscount = 3;

// Upgrades belong to one car, so the bot is true to its first.
int FavouriteCar() { return AllTabs().TbCar.DataList.front().ID; }

int ShownCar() { return UIManager::Ins().GetWindow<GarageViewController>()->CurrCarID; }

// Steps one car at a time and reads the shown ID after each press. This relies on the showroom
// standing in order of ID, with higher ones to the right.
void TurnTo(Hands& hands, int car) {
  while (ShownCar() != car) hands.Press(kShowroom + (ShownCar() < car ? "RightBtn" : "LeftBtn"));
}

void AddStars(Hands& hands) {
  const std::string buttons = "CarAdvanceView/SafeArea/BG/Down/";
  if (!hands.PressIfMarked(kShowroom + "UpgradeBtn")) return;
  while (hands.PressVideo(buttons + "RightBtn") || hands.PressIfMarked(buttons + "LeftBtn")) continue;
  hands.Press("CarAdvanceView/SafeArea/CloseBtn");
}

int PriceAt(int upgrade) { return AllTabs().TbCarUp.Get(upgrade).Cost.at(0).Num; }

bool IsAtEnd(int upgrade) { return AllTabs().TbCarUp.Get(upgrade).NextLevelid == 0; }

// It saves up for the best buy rather than spend on a worse one.
std::string BestBuy() {
  // Costs are weighted before they are compared: an ultimate upgrade at 100 counts as 300, so
  // Attack at 250 wins. A track at its end costs INT_MAX, so it loses to whatever can still be
  // bought.
  const CarData& car = *GarageHub::Ins().GetCarData(FavouriteCar());
  const auto cost = [](int upgrade, int factor) {
    return IsAtEnd(upgrade) ? INT_MAX : PriceAt(upgrade) * factor;
  };
  std::vector<std::pair<int, const char*>> tracks{{cost(car.AttackID(), 1), "Attack"},
                                                  {cost(car.HealthID(), 1), "Health"}};
  // The ultimate's tracks compete only once the car has the stars that unlock its skill.
  if (car.StarNum() >= AllTabs().TbCar.Get(car.CarID()).CarskillUnlock) {
    tracks.emplace_back(cost(car.UltiSkillAtkID(), kUltimateDiscount), "UltimateAttack");
    tracks.emplace_back(cost(car.UltiSkillCDID(), kUltimateDiscount), "UltimateCooldown");
  }
  return std::ranges::min(tracks, {}, [](const auto& track) { return track.first; }).second;
}

}  // namespace

void UpgradeCar(Hands& hands) {
  if (!OpenTab(hands, "Garage")) return;
  TurnTo(hands, FavouriteCar());
  // Stars come first, since they can bring the ultimate's tracks into BestBuy. The loop below asks
  // it again after each purchase and ends when the best buy is not offered, even if a dearer track
  // is.
  AddStars(hands);
  while (hands.PressIfOffered(kTracks + BestBuy() + "/Btn")) continue;
  for (const char* track : {"Attack", "Health"}) {
    while (hands.PressVideo(kTracks + track + "/ADBtn")) continue;
  }
}

void ChooseCar(Hands& hands) {
  GarageHub& garage = GarageHub::Ins();
  const int wanted = MainTaskAsks(TaskEventType::UseAssignCarPassLevel).value_or(FavouriteCar());
  if (garage.IsPlay(wanted) || !OpenTab(hands, "Garage")) return;
  TurnTo(hands, wanted);
  hands.PressIfMarked(kShowroom + "UnlockBtn");
  // The unlock may not have gone through, so the lock is read again before the car is chosen.
  if (!garage.IsLock(wanted)) hands.Press(kShowroom + "PlayBtn");
}

}  // namespace play
