#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "framework/event_manager.h"

namespace tarnwick {

// The events that refresh the battle's screens through the EventManager. Their messages follow in the same
// order.
namespace EventNameDefine {
inline constexpr std::string_view REFRESHGRID = "refresh grid";
inline constexpr std::string_view REFRESHTOPDATA = "refresh top data";
inline constexpr std::string_view UPDATECOINTEXT = "UPDATECOINTEXT";
inline constexpr std::string_view REFRESHBATTLETEXING = "refresh battle texing";
inline constexpr std::string_view REFRESHPLAYERHP = "RefreshPlayerHp";
inline constexpr std::string_view TOGGLETOPUIHEALTHBAR = "toggle top ui health bar";
inline constexpr std::string_view CROSSSTAGE = "cross stage";
inline constexpr std::string_view CHANGEADIMG = "change ad image";
inline constexpr std::string_view UPDATETARGET = "UPDATETARGET";
inline constexpr std::string_view PURCHASESUCCESS = "PurchaseSuccess";
}  // namespace EventNameDefine

struct BagRefreshGridEventMessage : IEventMessage {};

struct RefreshTopDataEventMessage : IEventMessage {};

struct UpdateCoinTextEventMessage : IEventMessage {};

// The car's chosen skills have changed.
struct RefreshBattleTeXingEventMessage : IEventMessage {};

struct RefreshPlayerHpEventMessage : IEventMessage {
  explicit RefreshPlayerHpEventMessage(float hp) : Hp(hp) {}

  float Hp;  // the car's full health
};

struct ToggleTopUIHealthBarStateEventMessage : IEventMessage {
  explicit ToggleTopUIHealthBarStateEventMessage(bool active) : active(active) {}

  bool active;
};

struct CrossStageEventMessage : IEventMessage {
  explicit CrossStageEventMessage(int step) : step(step) {}

  int step;  // the curtain's first or second move; any other number parks it
};

struct ChangeAdImageEventMessage : IEventMessage {
  explicit ChangeAdImageEventMessage(std::string info) : Info(std::move(info)) {}

  std::string Info;
};

struct UpdateTargetMsg : IEventMessage {};

struct PurchaseSuccessEventMessage : IEventMessage {};

}  // namespace tarnwick
