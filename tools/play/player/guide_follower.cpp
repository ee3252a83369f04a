#include "play/player/guide_follower.h"

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "play/player/command.h"
#include "play/player/gestures.h"
#include "play/player/rack.h"
#include "ui/battle/guide/game_guide_view.h"
#include "ui/battle/prepare/piece_arrangement.h"
#include "ui/framework/ui_manager.h"

namespace play {
namespace {

using namespace tarnwick;

constexpr int kMostSteps = 20;
constexpr double kSettleSeconds = 0.5;
constexpr double kPatience = 10;

Handle<GameGuideViewController> Window() {
  return UIManager::Exists() ? UIManager::Ins().GetWindow<GameGuideViewController>() : nullptr;
}

Vec2 Fingertip(const GameGuideView& view) { return ScreenRectOf(*view.Hand->Require("Touch")).Center(); }

// The hand slides slowly and jumps back, so its longest move in a frame is its whole path, reversed.
std::pair<Vec2, Vec2> WatchHand(Player& player, const GameGuideView& view) {
  std::pair path(Fingertip(view), Fingertip(view));
  for (int frame = 0; frame <= GameGuideViewController::kHandSeconds * Player::kFramesPerSecond; ++frame) {
    const Vec2 before = Fingertip(view);
    player.Step();
    const Vec2 after = Fingertip(view);
    if (glm::distance(before, after) > glm::distance(path.first, path.second)) path = {after, before};
  }
  return path;
}

// What a drag may change: which pieces are on offer, and where those on the car lie.
struct RackState {
  static RackState Now() {
    RackState state;
    for (const auto offer : Arrangement().Offers()) state.offers.push_back(offer.Id());
    for (const auto piece : Arrangement().Placed())
      state.placed.emplace_back(piece.Id(), piece->EquipGridCoordinates());
    return state;
  }
  // Fewer offers, or the same pieces on the car in other places. A drop that pushes a piece back among the
  // offers changes both lists and gets nowhere.
  bool IsFurtherThan(const RackState& before) const {
    if (offers.size() < before.offers.size()) return true;
    const auto ids = [](const RackState& state) {
      std::vector<ObjectId> ids;
      ids.reserve(state.placed.size());
      for (const auto& [id, cells] : state.placed) ids.push_back(id);
      return ids;
    };
    return offers == before.offers && ids(*this) == ids(before) && placed != before.placed;
  }

  std::vector<ObjectId> offers;
  std::vector<std::pair<ObjectId, std::vector<GridCoordinate>>> placed;
};

void RepeatHand(Player& player, const GameGuideView& view) {
  const RackState before = RackState::Now();
  const auto [from, to] = WatchHand(player, view);
  Drag(player, from, to);
  player.Wait(kSettleSeconds);
  if (!RackState::Now().IsFurtherThan(before)) Fail("the hand's drag leads nowhere");
}

// The hole takes no touches while it closes in, nor while a scene's cover is over it.
void TapHole(Player& player, const GameGuideView& view) {
  const auto middle = [&] { return ScreenRectOf(*view.maskCheck).Center(); };
  if (!player.WaitUntil([&] { return static_cast<bool>(ThePointer().PressTargetAt(middle())); }, kPatience))
    Fail("there is nothing to press in the guide's hole");
  TapAt(player, middle());
}

}  // namespace

bool IsGuideShown() { return static_cast<bool>(Window()); }

void FollowGuideStep(Player& player) {
  player.Wait(kSettleSeconds);
  if (!IsGuideShown()) return;
  const GameGuideView& view = *Window()->View();
  if (view.Mask->IsActive()) {
    TapHole(player, view);
  } else if (view.Hand->IsActive()) {
    RepeatHand(player, view);
  }
  player.Wait(kSettleSeconds);
}

void FollowGuide(Player& player) {
  for (int step = 0; IsGuideShown(); ++step) {
    if (step == kMostSteps) Fail("the guide is stuck at step {}-{}", Window()->BIndex, Window()->SIndex);
    FollowGuideStep(player);
  }
}

}  // namespace play
