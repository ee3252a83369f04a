#pragma once

#include <optional>

#include "data/item_data.h"
#include "data/records/login_data.h"
#include "framework/singleton.h"

namespace tarnwick {

// The seven-day sign-in. Each day played earns one reward, which waits until it is taken; once all seven are,
// the next day starts the cycle again.
class LoginHub : public BaseSingleton<LoginHub> {
 public:
  tarnwick::LoginData& LoginData();
  void InitLoginData();
  void RefrashDaily();
  void LoopLoginRecord();

  int GetLoginDayNum() { return LoginData().LoginDay(); }
  bool CanGetReward();
  // The next reward, if one is due. The caller has it granted and then reports GetRewardSuccess.
  std::optional<ItemCounts> GetRewardList();
  void GetRewardSuccess();

 private:
  std::shared_ptr<tarnwick::LoginData> _loginData;
};

}  // namespace tarnwick
