/*
 * Adds a reward to the player's items and then starts the matching icon flights. PlayFly chooses
 * the flight from the item's id or, failing that, its type; other kinds of item are granted
 * without one.
 */
#include "ui/home/rewards/reward_flights.h"

#include "data/hubs/user_hub.h"
#include "framework/enums.h"
#include "ui/home/rewards/fly_manager.h"

namespace tarnwick {
namespace {

constexpr int kCurrencyIcons = 7;
constexpr FlyStyle kCurrency{.Difference = 100, .StartDuration = 0.3f, .FlyDuration = 0.5f, .Scale = 0.7f};
constexpr FlyStyle kFragment{.Difference = 100, .StartDuration = 0.3f, .FlyDuration = 0.5f, .Scale = 0.4f};

void PlayFly(ObjectHandle cell, int id, int count) {
  FlyManager& flights = FlyManager::Instance();
  // Currencies send a fixed number of icons whatever the amount, while fragments pass their real
  // count for the FlyManager to limit.
  if (id == ItemID::Power) return flights.PlayFlyPower(cell, kCurrencyIcons, kCurrency);
  if (id == ItemID::Diamond) return flights.PlayFlyDiamond(cell, kCurrencyIcons, kCurrency);
  if (id == ItemID::Coin) return flights.PlayFlyCoin(cell, kCurrencyIcons, kCurrency);
  const ItemType type{UserHub::Ins().GetItemType(id)};
  if (type == ItemType::EquipFrag) flights.PlayFlyEquip(cell, count, id, kFragment);
  if (type == ItemType::CarFrag) flights.PlayFlyCar(cell, count, id, kFragment);
}

}  // namespace

void GrantAndFly(const ItemCounts& items, std::span<const ObjectHandle> cells) {
  // Granting is a loop of its own, so items beyond the last cell are still received: five items
  // with three cells grant five and fly three.
  for (const auto& [id, count] : items) UserHub::Ins().AddItemNum(id, count);
  auto cell = cells.begin();
  for (const auto& [id, count] : items) {
    if (cell == cells.end()) break;
    PlayFly(*cell++, id, count);
  }
}

}  // namespace tarnwick
