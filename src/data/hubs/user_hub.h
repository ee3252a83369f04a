#pragma once

#include "config/item_tables.h"
#include "data/records/user_data.h"
#include "engine/render/sprite.h"
#include "framework/singleton.h"

namespace tarnwick {

// The player's wallet and inventory, and the power that levels cost and time restores. Every item that the
// player is given comes through AddItemNum; every change of the wallet sends CurrencyChanged.
class UserHub : public BaseSingleton<UserHub> {
 public:
  tarnwick::UserData& UserData();
  void InitUserData();
  void RefreshDailyData();

  int GetCoinNum() { return UserData().CoinNum(); }
  int GetDiamondNum() { return UserData().DiamondNum(); }
  int GetPowerNum() { return UserData().PowerNum(); }
  int GetAdCoupon() { return UserData().ADCouponNum(); }
  ItemCounts& GetItemDic() { return UserData().ItemDic(); }

  // How many the player holds, of a currency or of any other item.
  int GetItemNum(int itemID);
  bool ItemIsEnough(int itemID, int num) { return GetItemNum(itemID) >= num; }
  const cfg::item::Item* GetItemTb(int itemID) const;
  int GetItemType(int itemID) const;

  // A balance stops at 0: callers test it before they spend, and an overdraft is a logged error. What is
  // spent is reported to the tasks.
  void SetCoinNum(int num);
  void AddCoinNum(int num);
  void SubCoinNum(int num);
  void SetDiamondNum(int num);
  void AddDiamondNum(int num);
  void SubDiamondNum(int num);
  void AddAdCoupon(int num);
  void SubAdCoupon(int num);

  // Grants the items and returns what was granted: for gift boxes, what they held.
  ItemCounts AddItemNum(int itemID, int num);
  // What a grant would give, without granting it.
  ItemCounts ClassifyItem(int itemID, int num);
  // One roll of a gift box; 0 when it holds nothing.
  int GetOneItemByPool(int itemID);
  // Spends fragments. It never touches the wallet, and like a balance a count stops at 0.
  void SubItemNum(int itemID, int num);

  // The picture on a button that a video or a coupon pays for.
  SpritePtr GetCouponSpite(bool blue);

  // Grants may lift power above the maximum; time restores it only up to there.
  void SetPowerNum(int num);
  void AddPowerNum(int num);
  void SubPowerNum(int num);
  bool IsFillPower();
  // Credits every tick that has fallen due, however long the game stood still.
  void RecoverPower();
  void StartRecoverPower();
  // Works out when power will be full.
  void CalRecoverPowerNum();

  // When the next point of power comes.
  DateTime PowerTime;

 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  ItemCounts Grant(int itemID, int num, int giftDepth);
  void StoreItem(int itemID, int num);
  void ReportOverdraft(int itemID, int num);
  bool IsGift(int itemID) const;
  int MissingPower();
  void RestorePowerAtStart();
  void StorePower(int num);
  void ChangePower(int num);

  std::shared_ptr<tarnwick::UserData> _userData;
};

}  // namespace tarnwick
