#include "play/monkey/monkey.h"

#include "battle/world/game_world_manager.h"
#include "data/hubs/user_hub.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "play/monkey/way_home.h"
#include "play/player/command.h"
#include "play/player/gestures.h"
#include "play/player/paths.h"
#include "play/player/rack.h"
#include "play/player/windows.h"

namespace play {
namespace {

using namespace tarnwick;

constexpr int kActionsBetweenHomecomings = 1000;
constexpr size_t kActionsRemembered = 30;
constexpr float kLongestBreath = 0.3f;  // seconds after a tap
constexpr float kLongestWait = 3;
constexpr int kHastyTaps = 3;

// These are always on offer, and pressed as readily as the rest they would end every run within seconds.
constexpr float kWillToPause = 0.03f;
constexpr float kWillToGiveUp = 0.1f;
constexpr float kWillToDriveOff = 0.2f;
constexpr float kShareOfAimedDrops = 0.8f;
constexpr float kShareOfBrokenDrags = 0.05f;

// A minute, a refill of power, a night and a week; and a clock that is put back.
constexpr float kClockMoves[] = {60, 60, 3600, 3600, 4 * 3600, 24 * 3600, 7 * 24 * 3600, -3600, -24 * 3600};

void CheckBalances() {
  if (GameWorldManager::Exists() && GameWorldManager::Ins().GetCoin() < 0)
    Fail("the run has {} coins", GameWorldManager::Ins().GetCoin());
  if (!UserHub::Exists()) return;
  for (const auto& [item, count] : UserHub::Ins().GetItemDic()) {
    if (count < 0) Fail("the player holds {} of item {}", count, item);
  }
}

// Without the canvases above its view.
std::string_view Shortened(std::string_view path) {
  const size_t slash = path.rfind('/', path.find("View"));
  return slash == path.npos ? path : path.substr(slash + 1);
}

}  // namespace

Monkey::Monkey(Player& player)
    : _player(player),
      _random(Random::Range(0, INT_MAX)),
      _errorTap([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error && _firstError.empty()) _firstError = text;
      }) {}

void Monkey::Play(int actions) {
  for (int left = actions - 1; left >= 0; --left) {
    Act();
    ++_actions;
    for (const std::string& view : ShownViews()) ++_actionsByView[view];
    Check();
    if (left % kActionsBetweenHomecomings != 0) continue;
    Note("go home");
    FindWayHome(_player);
    Check();
  }
}

void Monkey::Act() {
  constexpr std::pair<int, void (Monkey::*)()> kPerCent[] = {
      {46, &Monkey::TapButton},  {2, &Monkey::PushOn},         {6, &Monkey::TapButtonsInHaste},
      {5, &Monkey::TapAnywhere}, {25, &Monkey::DragSomething}, {2, &Monkey::DragAnywhere},
      {11, &Monkey::Wait},       {1, &Monkey::Leave},          {2, &Monkey::MoveClock}};
  int roll = static_cast<int>(_random() % 100);
  for (const auto& [share, action] : kPerCent) {
    roll -= share;
    if (roll < 0) return (this->*action)();
  }
}

// The wallet itself stops at zero, and logs an error when it is overdrawn.
void Monkey::Check() const {
  if (!_firstError.empty()) Fail("the game logged: {}", _firstError);
  CheckBalances();
}

void Monkey::Note(std::string action) {
  _lastActions.push_back(std::move(action));
  if (_lastActions.size() > kActionsRemembered) _lastActions.pop_front();
}

std::optional<Target> Monkey::ChooseButton() {
  const std::vector<Target> buttons = ReachableButtons();
  if (buttons.empty()) return std::nullopt;
  const auto presses = [this](const Target& button) {
    const auto found = _presses.find(button.path);
    return found == _presses.end() ? 0 : found->second;
  };
  const Target button = std::ranges::min({AnyOf(buttons), AnyOf(buttons)}, {}, presses);
  if (IsPauseButton(button) && !Chance(kWillToPause)) return std::nullopt;
  if (button.path.ends_with("/GoHomeBtn") && !Chance(kWillToGiveUp)) return std::nullopt;
  if (button.path.ends_with("/BtnStart") && !Chance(kWillToDriveOff)) return std::nullopt;
  ++_presses[button.path];
  return button;
}

void Monkey::Press(const Target& button) {
  Note(fmt::format("tap {}", Shortened(button.path)));
  TapAt(_player, button.point);
}

void Monkey::TapButton() {
  if (const auto button = ChooseButton()) Press(*button);
  _player.Wait(Between(0, kLongestBreath));
}

// Among the many buttons of the home screens, the few that lead into a fight would seldom be found, and
// a rack that is packed at random would seldom win one.
void Monkey::PushOn() {
  constexpr std::string_view kOnward[] = {"/StartBtn", "/BtnStart", "/Menu/Level"};
  const std::vector<Target> buttons = ReachableButtons();
  for (const std::string_view ending : kOnward) {
    const auto button =
        std::ranges::find_if(buttons, [&](const Target& each) { return each.path.ends_with(ending); });
    if (button == buttons.end()) continue;
    if (IsShown("GameMainView") && !GameWorldManager::Ins().isCarAnim) {
      Note("pack the rack");
      PackRack(_player);
    }
    return Press(*button);
  }
}

// Double taps, and taps on what the first is about to cover: a frame apart or, as after a hitch, in one
// frame.
void Monkey::TapButtonsInHaste() {
  std::vector<Target> buttons;
  for (int tap = 0; tap < kHastyTaps; ++tap) {
    const auto button = !buttons.empty() && Chance(0.5f) ? buttons.back() : ChooseButton();
    if (button) buttons.push_back(*button);
  }
  for (const Target& button : buttons) {
    const int frames = static_cast<int>(_random() % 3);
    Note(fmt::format("tap {}, then {} frames", Shortened(button.path), frames));
    ThePointer().Press(button.point);
    ThePointer().Release(button.point);
    _player.Step(frames);
  }
  _player.Step();
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  const ObjectHandle target = ThePointer().PressTargetAt(point);
  Note(fmt::format("stray tap on {}", target ? Shortened(target->Path()) : "nothing"));
  TapAt(_player, point);
}

void Monkey::DragSomething() {
  const std::vector<Target> draggables = ReachableDraggables();
  if (draggables.empty()) return TapButton();
  const Target& dragged = AnyOf(draggables);
  Note(fmt::format("drag {}", Shortened(dragged.path)));
  Hold(_player, dragged.point, DropPoint());
  EndDrag();
}

void Monkey::DragAnywhere() {
  Note("stray drag");
  const Vec2 from = AnyPoint();
  Hold(_player, from, AnyPoint());
  EndDrag();
}

void Monkey::EndDrag() {
  if (!Chance(kShareOfBrokenDrags)) return Release(_player);
  Note("lose the pointer");
  ThePointer().Cancel();
  _player.Step();
}

// On a cell of the rack, on another piece or on a button, such as the storage's.
Vec2 Monkey::DropPoint() {
  const ObjectHandle cells = FindPath("GridLayer");
  if (!cells || !Chance(kShareOfAimedDrops)) return AnyPoint();
  std::vector<Vec2> points;
  for (const Target& button : ReachableButtons()) points.push_back(button.point);
  for (const SceneObject* cell : cells->ChildList()) {
    if (!cell->IsActiveInHierarchy()) continue;
    const Rect rect = PlaceOnScreen(*cell);
    points.insert(points.end(), {rect.Center(), rect.min, Vec2(rect.min.x, rect.Center().y)});
  }
  return points.empty() ? AnyPoint() : AnyOf(points);
}

void Monkey::Wait() {
  const float seconds = Between(0, kLongestWait);
  Note(fmt::format("wait {:.2f}", seconds));
  _player.Wait(seconds);
}

void Monkey::Leave() {
  Note("background");
  _player.Run("background");
  Chance(0.5f) ? Wait() : MoveClock();
  Note("foreground");
  _player.Run("foreground");
}

void Monkey::MoveClock() {
  const float longest = AnyOf(kClockMoves);
  const std::string command = fmt::format("clock {:.0f}", Between(0, longest));
  Note(command);
  _player.Run(command);
}

Vec2 Monkey::AnyPoint() { return App().screenSize * Vec2{Between(0, 1), Between(0, 1)}; }

// Not a standard distribution, whose numbers differ from one library to the next.
float Monkey::Between(float from, float to) {
  return std::lerp(from, to, static_cast<float>(_random()) / static_cast<float>(std::mt19937::max()));
}

}  // namespace play
