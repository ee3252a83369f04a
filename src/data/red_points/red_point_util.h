#pragma once

#include "framework/enums.h"

// The conditions behind the badges.
namespace tarnwick::RedPointUtil {

// Whether the chapter that opens this function has been passed. One without a row is never open.
bool IsUnlockFunc(FuncType funcType);

bool IsHasEquipUpgrade();
bool IsHasLoginReward();
// An endless box was earned and not claimed.
bool IsActivityRedPoint();
bool IsHasTaskView();
bool IsHasLevelBoxReward();
bool IsHasPrizeWheel();
// Something in the shop is free, or can be had for a video.
bool IsHasShopAD();
// A car can gain a star, or a fragment for a video.
bool IsHasCarAdvanceAd();
// A video can buy an upgrade of a car.
bool IsHasGarageAd();

}  // namespace tarnwick::RedPointUtil
