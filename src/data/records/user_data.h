/*
 * Keeps the player's balances, item counts, pass times and daily counters behind getters and
 * setters. The setters of the four currencies and of the video refills raise a negative value to 0
 * before Store; the times, flags and start counter are stored as given. The item map is handed out
 * by reference, so edits to it bypass this record's Store.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "data/db/base_db.h"
#include "data/item_data.h"
#include "engine/core/date_time.h"

namespace tarnwick {

// The player's wallet and inventory.
class UserData : public BaseDB {
 public:
  // Taken from the stored setting "Uid" when it is first asked for.
  const std::string& Uid();
  // Assigned directly and not through Store, unlike the other setters. Filling the optional also
  // keeps Uid() from reading the setting.
  void SetUid(std::string value) { _uid = std::move(value); }

  int DiamondNum() const { return _diamondNum; }
  // A shortfall is swallowed: with 30 diamonds, setting 30 - 50 stores 0. Whoever spends must
  // therefore compare the balance with the price beforehand.
  void SetDiamondNum(int value) { Store(_diamondNum, std::max(value, 0)); }
  int CoinNum() const { return _coinNum; }
  void SetCoinNum(int value) { Store(_coinNum, std::max(value, 0)); }
  int PowerNum() const { return _powerNum; }
  // Enforces a floor but no ceiling, so an amount above full power is stored as it stands.
  void SetPowerNum(int value) { Store(_powerNum, std::max(value, 0)); }
  int ADCouponNum() const { return _adCouponNum; }
  void SetADCouponNum(int value) { Store(_adCouponNum, std::max(value, 0)); }

  // For coins, diamonds, coupons and power this is the total ever granted, not the balance.
  ItemCounts& ItemDic() { return _itemDic; }

  // Kept for passes, which the game does not sell.
  int64_t NormalTime() const { return _normalTime; }
  // The pass times are plain 64-bit numbers and not DateTime, so they cannot be compared directly
  // with a time such as PowerRecoverTime.
  void SetNormalTime(int64_t value) { Store(_normalTime, value); }
  int64_t NormalGetTime() const { return _normalGetTime; }
  void SetNormalGetTime(int64_t value) { Store(_normalGetTime, value); }
  int64_t AdvanceTime() const { return _advancedTime; }
  // The accessors say Advance, while the member and its key in Fields say advanced.
  void SetAdvanceTime(int64_t value) { Store(_advancedTime, value); }
  int64_t AdvanceGetTime() const { return _advancedGetTime; }
  void SetAdvanceGetTime(int64_t value) { Store(_advancedGetTime, value); }
  bool IsPermanentVIP() const { return _isPermanentVIP; }
  void SetIsPermanentVIP(bool value) { Store(_isPermanentVIP, value); }

  // Power refills by video left today.
  int PowerADTimes() const { return _powerADTimes; }
  // Counting down past the last refill stays at 0, since 0 - 1 is raised to 0 again.
  void SetPowerADTimes(int value) { Store(_powerADTimes, std::max(value, 0)); }

  // When power will be full.
  engine::DateTime PowerRecoverTime() const { return _powerRecoverTime; }
  void SetPowerRecoverTime(engine::DateTime value) { Store(_powerRecoverTime, value); }

  // How often the game was started today.
  int DayOnlineCount() const { return _dayOnlineCount; }
  void SetDayOnlineCount(int value) { Store(_dayOnlineCount, value); }

  // Whether the gift popup was shown today.
  bool IsShowGiftView() const { return _isShowGiftView; }
  void SetIsShowGiftView(bool value) { Store(_isShowGiftView, value); }
  bool IsNotificationRewardClaimed() const { return _isNotificationRewardClaimed; }
  void SetIsNotificationRewardClaimed(bool value) { Store(_isNotificationRewardClaimed, value); }
  const std::string& UserName() const { return _userName; }
  void SetUserName(std::string value) { Store(_userName, std::move(value)); }

  static constexpr std::string_view kClassName = "UserData";
  // As a member, it can hand out pointers to private fields. A visitor that writes through them
  // does not pass through the setters, so neither their clamps nor Store apply to what it writes.
  static void Fields(auto field) {
    // The optional itself is visited, so it may still be empty if nothing has asked for or set the
    // id by then.
    field("_uid", &UserData::_uid);
    field("_diamondNum", &UserData::_diamondNum);
    field("_coinNum", &UserData::_coinNum);
    field("_powerNum", &UserData::_powerNum);
    field("_adCouponNum", &UserData::_adCouponNum);
    field("_itemDic", &UserData::_itemDic);
    field("_normalTime", &UserData::_normalTime);
    field("_normalGetTime", &UserData::_normalGetTime);
    field("_advancedTime", &UserData::_advancedTime);
    field("_advancedGetTime", &UserData::_advancedGetTime);
    field("_isPermanentVIP", &UserData::_isPermanentVIP);
    field("_powerADTimes", &UserData::_powerADTimes);
    field("_powerRecoverTime", &UserData::_powerRecoverTime);
    field("_showVIPViewCount", &UserData::_showVIPViewCount);
    field("_showVIPViewTime", &UserData::_showVIPViewTime);
    field("_dayOnlineCount", &UserData::_dayOnlineCount);
    field("_isShowGiftView", &UserData::_isShowGiftView);
    field("_isNotificationRewardClaimed", &UserData::_isNotificationRewardClaimed);
    field("_userName", &UserData::_userName);
  }

 private:
  std::optional<std::string> _uid;
  int _diamondNum = 0;
  int _coinNum = 0;
  int _powerNum = 0;
  int _adCouponNum = 0;
  ItemCounts _itemDic;
  int64_t _normalTime = 0;
  int64_t _normalGetTime = 0;
  int64_t _advancedTime = 0;
  int64_t _advancedGetTime = 0;
  bool _isPermanentVIP = false;
  int _powerADTimes = 0;
  engine::DateTime _powerRecoverTime;
  int _showVIPViewCount = 0;
  int64_t _showVIPViewTime = 0;
  int _dayOnlineCount = 0;
  bool _isShowGiftView = false;
  bool _isNotificationRewardClaimed = false;
  // Stands until SetUserName or a visitor replaces it.
  std::string _userName = "User";
};

}  // namespace tarnwick
