#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "play/player/command.h"
#include "play/player/coverage.h"
#include "play/player/gestures.h"
#include "play/player/paths.h"
#include "play/player/windows.h"
#include "ui/framework/base_controller.h"
#include "ui/framework/base_view.h"
#include "ui/framework/qb_button.h"

namespace play {
namespace {

using namespace engine;
using Faults = std::vector<std::string>;

constexpr float kPixelTolerance = 1;
// Where an image is less opaque than this, what lies beneath it still reads.
constexpr float kOpaque = 0.5f;
// What follows the id of a text that the tables lack.
constexpr std::string_view kMissingTextMark = ":Null";

// The least size of type that reads on a phone, in the units of a screen 1080 wide. The UI's units scale with
// the screen, and so does this.
constexpr float kSmallestType = 26;
// Forgives the rounding of a size that was scaled to the screen.
constexpr float kSizeTolerance = 0.99f;

// Screen pixels to a unit of the UI's, which also measures the type of the world.
float UiScale(const SceneObject& object) {
  if (const auto scaler = object.GetInParents<CanvasScaler>()) return scaler->ScaleFactor();
  for (const SceneObject* root : CurrentScene().Roots()) {
    if (const auto scaler = root->GetInChildren<CanvasScaler>()) return scaler->ScaleFactor();
  }
  return App().screenSize.x / 1080;
}

// How high the type of a text comes out on the screen, in pixels.
float TypeOnScreen(Text& text) {
  const SceneObject& host = text.Host();
  const auto canvas = host.GetInParents<Canvas>();
  const Handle<Camera> camera = canvas ? canvas->WorldCamera() : Camera::Seeing(host.layer);
  if (!camera) return 0;
  const Vec2 foot = camera->WorldToScreen(host.ToWorld({}));
  const Vec2 head = camera->WorldToScreen(host.ToWorld({0, text.Layout().FontSize()}));
  return glm::distance(foot, head);
}

void CheckTextSize(Text& text, Faults& faults) {
  if (text.GetText().empty() || text.color.a <= 0) return;
  const float smallest = kSmallestType * UiScale(text.Host());
  const float shown = TypeOnScreen(text);
  if (shown > 0 && shown < smallest * kSizeTolerance) {
    faults.push_back(
        fmt::format("\"{}\" is {:.1f} px high, under the least of {:.1f}", text.GetText(), shown, smallest));
  }
}

void CheckText(Text& text, Faults& faults) {
  const std::string& shown = text.GetText();
  if (text.Overflows()) faults.push_back(fmt::format("\"{}\" overflows its box", shown));
  const std::string& missing = text.Layout().MissingGlyphs();
  if (!missing.empty()) faults.push_back(fmt::format("no glyph for \"{}\"", missing));
  if (shown.find(kMissingTextMark) != shown.npos)
    faults.push_back(fmt::format("missing text id in \"{}\"", shown));
  CheckTextSize(text, faults);
}

// An image may be a plain colour on purpose, but a white box is a sprite that never came.
bool LacksSprite(const SceneObject& object) {
  const auto image = object.Get<Image>();
  if (image && image->IsEnabled()) return !image->GetSprite() && image->color == Color{};
  const auto renderer = object.Get<SpriteRenderer>();
  return renderer && renderer->IsEnabled() && !renderer->sprite;
}

bool SpansSafeArea(const SceneObject& object) {
  const Rect rect = PlaceOnScreen(object);
  return glm::all(glm::greaterThanEqual(rect.Size() + kPixelTolerance, App().SafeArea().Size()));
}

// A backdrop that closes its window when tapped spans the screen, and is meant to.
bool IsButtonOffSafeArea(const SceneObject& object) {
  if (!IsPressable(object) || object.GetInParents<ScrollView>() || SpansSafeArea(object)) return false;
  const Rect safe = App().SafeArea();
  const Rect allowed{safe.min - kPixelTolerance, safe.max + kPixelTolerance};
  return allowed.Union(PlaceOnScreen(object)) != allowed;
}

// A button of a window that hears nothing looks tappable and is not. A locked one says so by its grey, and a
// backdrop that spans the screen may hear nothing on purpose, to keep taps from the windows below. Scenes
// that only show off the widgets are no windows.
bool IsSilentButton(const SceneObject& object, bool inWindow) {
  if (!inWindow || SpansSafeArea(object)) return false;
  if (const auto button = object.Get<Button>(); button && button->IsEnabled())
    return button->interactable && button->onClick.IsEmpty();
  const auto button = object.Get<tarnwick::QbButton>();
  return button && button->IsEnabled() && !button->IsLocked() && !button->HasListener();
}

using Roots = std::vector<const SceneObject*>;

Roots WindowRoots() {
  Roots roots;
  for (const std::string& view : ShownViews()) {
    const auto window = FindWindow(view);
    const auto shown = window ? window->View() : nullptr;
    if (shown && shown->Root()) roots.push_back(shown->Root().Get());
  }
  return roots;
}

void AuditTree(const SceneObject& object, const Roots& windows, bool inWindow, Answer& findings) {
  inWindow = inWindow || std::ranges::find(windows, &object) != windows.end();
  const auto group = object.Get<CanvasGroup>();
  if (!object.IsActiveInHierarchy() || (group && group->alpha <= 0)) return;
  Faults faults;
  if (const auto text = object.Get<Text>(); text && text->IsEnabled()) CheckText(*text, faults);
  if (LacksSprite(object)) faults.emplace_back("no sprite");
  if (IsButtonOffSafeArea(object)) faults.emplace_back("a button off the safe area");
  if (IsSilentButton(object, inWindow)) faults.emplace_back("a button without an action");
  for (const std::string& fault : faults) findings.push_back(object.Path() + ": " + fault);
  for (const SceneObject* child : object.ChildList()) AuditTree(*child, windows, inWindow, findings);
}

// A text as it is set on the screen: the block of its lines in pixels and the boxes of its letters, cut to
// what its clips let through, and the size of its type there.
struct SetText {
  const SceneObject* object;
  const SceneObject* window;  // or the root of its scene
  Rect block;
  std::vector<Rect> ink;
  float typeSize;
  size_t order;  // in drawing order
};

// An image as it is drawn, and what it hides.
struct Cover {
  const SceneObject* object;
  const SceneObject* window;
  Coverage coverage;
  size_t order;
};

// Screen pixels from the bottom left, through the camera of the object's canvas.
Rect OnScreen(const SceneObject& object, const Camera& camera, const Rect& local) {
  const Vec2 a = camera.WorldToScreen(object.ToWorld(local.min));
  const Vec2 b = camera.WorldToScreen(object.ToWorld(local.max));
  return {glm::min(a, b), glm::max(a, b)};
}

bool IsEmpty(const Rect& rect) { return rect.Size().x <= 0 || rect.Size().y <= 0; }

std::optional<SetText> PlaceText(const SceneObject& object, Text& text, const SceneObject* window,
                                 const std::optional<Rect>& clip, size_t order) {
  const Rect box = object.LocalRect();
  const auto canvas = object.GetInParents<Canvas>();
  const Handle<Camera> camera = canvas ? canvas->WorldCamera() : Handle<Camera>();
  if (IsEmpty(box) || !camera || text.GetText().find_first_not_of(' ') == std::string::npos)
    return std::nullopt;
  const TextLayout& layout = text.Layout();
  if (layout.LineCount() == 0) return std::nullopt;
  const Rect screen = ScreenRectOf(object);
  const Vec2 scale = screen.Size() / box.Size();
  // Left, centre and right leave none, half and all of the spare room before the lines; so do top, middle
  // and bottom.
  const float across = static_cast<float>(text.Style().align) / 2;
  const float down = static_cast<float>(text.Style().verticalAlign) / 2;
  const Vec2 topLeft = screen.min + (box.Size() - layout.Size()) * Vec2(across, down) * scale;
  Rect block{topLeft, topLeft + layout.Size() * scale};
  std::vector<Rect> ink;
  for (const Rect& letter : layout.InkBoxes()) {
    const Rect shown = OnScreen(object, *camera, letter);
    if (!clip)
      ink.push_back(shown);
    else if (clip->Overlaps(shown))
      ink.push_back(clip->Intersection(shown));
  }
  if (clip) {
    if (!clip->Overlaps(block)) return std::nullopt;
    block = clip->Intersection(block);
  }
  return SetText{&object, window, block, std::move(ink), layout.FontSize() * scale.y, order};
}

// What is on the screen, in the order in which it is drawn: by camera, then by canvas as the renderer sorts
// them, then down each canvas's tree.
struct Page {
  const Roots& windows;
  std::vector<SetText> texts;
  std::vector<Cover> covers;
  size_t order = 0;
};

// What the objects around a graphic make of it.
struct Surroundings {
  const SceneObject* window;
  std::optional<Rect> clip;
  float alpha = 1;
};

void Surround(const SceneObject& object, const Roots& windows, Surroundings& around) {
  if (std::ranges::find(windows, &object) != windows.end()) around.window = &object;
  if (const auto group = object.Get<CanvasGroup>(); group && group->IsEnabled()) around.alpha *= group->alpha;
  if (object.Get<ClipRect>()) {
    const Rect rect = ScreenRectOf(object);
    around.clip = around.clip ? around.clip->Intersection(rect) : rect;
  }
}

// Those of a canvas, from the objects above it.
Surroundings SurroundingsOf(const SceneObject& canvas, const Roots& windows) {
  std::vector<const SceneObject*> above;
  for (const SceneObject* step = canvas.Parent().Get(); step; step = step->Parent().Get())
    above.push_back(step);
  Surroundings around{above.empty() ? &canvas : above.back()};
  for (const SceneObject* step : std::views::reverse(above)) Surround(*step, windows, around);
  return around;
}

void CollectTexts(const SceneObject& object, Surroundings around, Page& page) {
  if (!object.IsActiveInHierarchy()) return;
  Surround(object, page.windows, around);
  if (around.alpha <= 0) return;
  const size_t order = page.order++;
  const auto text = object.Get<Text>();
  if (text && text->IsEnabled() && text->color.a > 0) {
    if (auto placed = PlaceText(object, *text, around.window, around.clip, order))
      page.texts.push_back(std::move(*placed));
  }
  const auto image = object.Get<Image>();
  const auto canvas = object.GetInParents<Canvas>();
  const Handle<Camera> camera = canvas ? canvas->WorldCamera() : Handle<Camera>();
  if (image && image->IsEnabled() && camera && image->color.a * around.alpha >= kOpaque) {
    Cover cover{&object, around.window, Coverage(*image, *camera, around.alpha, around.clip), order};
    if (!IsEmpty(cover.coverage.Bounds())) page.covers.push_back(std::move(cover));
  }
  for (const SceneObject* child : object.ChildList()) {
    if (!child->Get<Canvas>()) CollectTexts(*child, around, page);
  }
}

Page ReadPage(const Roots& windows) {
  Page page{windows};
  Renderer& renderer = Service<Renderer>();
  std::unordered_set<const Drawable*> seen;
  for (const Camera* camera : renderer.CamerasInOrder()) {
    for (const Drawable* drawable : renderer.DrawnBy(*camera)) {
      if (!dynamic_cast<const Canvas*>(drawable) || !seen.insert(drawable).second) continue;
      const SceneObject& host = drawable->Host();
      CollectTexts(host, SurroundingsOf(host, windows), page);
    }
  }
  return page;
}

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* step = &object; step; step = step->Parent().Get()) {
    if (step == &ancestor) return true;
  }
  return false;
}

using CoverList = std::vector<const Cover*>;

// What is drawn after a text over some of that part of the screen, other than what the text is set on.
CoverList CoversOver(const SetText& text, const Rect& part, const std::vector<Cover>& covers) {
  CoverList over;
  for (const Cover& cover : covers) {
    if (cover.order > text.order && cover.coverage.Bounds().Overlaps(part) &&
        !IsWithin(*text.object, *cover.object))
      over.push_back(&cover);
  }
  return over;
}

bool IsHiddenAt(Vec2 point, const CoverList& over, const Cover* besides = nullptr) {
  return std::ranges::any_of(
      over, [&](const Cover* cover) { return cover != besides && cover->coverage.At(point) >= kOpaque; });
}

// Calls `visit` with points spread evenly over a part of the screen, one at each pixel's centre or, where
// that would be many, fewer, and with the share of the part that each stands for.
template <class Visit>
void Sample(const Rect& part, Visit visit) {
  constexpr float kMostAlongASide = 16;
  const Vec2 steps = glm::ceil(glm::clamp(part.Size(), Vec2(1), Vec2(kMostAlongASide)));
  const Vec2 step = part.Size() / steps;
  for (float y = 0; y < steps.y; ++y) {
    for (float x = 0; x < steps.x; ++x) visit(part.min + step * (Vec2(x, y) + 0.5f), 1 / (steps.x * steps.y));
  }
}

// Whether what is drawn after the text hides all but a sliver of a part of the screen that the text is drawn
// on, as a lock hides a slot, pixel by pixel: a round badge hides nothing at its clear corners.
bool IsCovered(const SetText& text, const Rect& part, const std::vector<Cover>& covers) {
  constexpr float kSliver = 0.1f;
  const CoverList over = CoversOver(text, part, covers);
  if (over.empty()) return false;
  float seen = 0;
  Sample(part, [&](Vec2 point, float share) {
    if (!IsHiddenAt(point, over)) seen += share;
  });
  return seen <= kSliver;
}

std::string Quote(const SetText& text) { return text.object->Get<Text>()->GetText(); }

Rect Extent(const std::vector<Rect>& boxes) {
  Rect all = boxes.front();
  for (const Rect& box : boxes) all = all.Union(box);
  return all;
}

float Area(const Rect& rect) { return IsEmpty(rect) ? 0 : rect.Size().x * rect.Size().y; }

// Texts of one window side by side in a row, such as the names under a grid of items, must not run into each
// other: closer than half the larger type's size, they read as one. Texts with one parent are set together on
// purpose, as a label and its value are.
void FindTouchingTexts(const Page& page, Answer& findings) {
  constexpr float kReadableGap = 0.5f;
  std::vector<SetText> texts;
  for (const SetText& text : page.texts) {
    if (!IsCovered(text, text.block, page.covers)) texts.push_back(text);
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const SetText& a = texts[i];
      const SetText& b = texts[j];
      if (a.window != b.window || a.object->Parent() == b.object->Parent()) continue;
      const float shared = std::min(a.block.max.y, b.block.max.y) - std::max(a.block.min.y, b.block.min.y);
      if (shared < std::min(a.block.Size().y, b.block.Size().y) / 2) continue;
      const float gap = std::max(a.block.min.x, b.block.min.x) - std::min(a.block.max.x, b.block.max.x);
      if (gap >= kReadableGap * std::max(a.typeSize, b.typeSize)) continue;
      findings.push_back(fmt::format("{}: \"{}\" {} \"{}\" of {}", a.object->Path(), Quote(a),
                                     gap < 0 ? "overlaps" : "touches", Quote(b), b.object->Path()));
    }
  }
}

// Where the letters of one text are drawn over those of another, in any window, a player sees both at once,
// unless something opaque drawn between them, or over both, hides that part of the one beneath.
std::optional<Rect> SeenOverlap(const SetText& below, const SetText& above,
                                const std::vector<Cover>& covers) {
  for (const Rect& a : below.ink) {
    for (const Rect& b : above.ink) {
      const Rect shared = a.Intersection(b);
      if (glm::all(glm::greaterThan(shared.Size(), Vec2(kPixelTolerance))) &&
          !IsCovered(below, shared, covers))
        return shared;
    }
  }
  return std::nullopt;
}

void FindTextOverText(const Page& page, Answer& findings) {
  std::vector<const SetText*> inked;
  std::vector<Rect> extents;
  for (const SetText& text : page.texts) {
    if (text.ink.empty()) continue;
    inked.push_back(&text);
    extents.push_back(Extent(text.ink));
  }
  for (size_t i = 0; i < inked.size(); ++i) {
    for (size_t j = i + 1; j < inked.size(); ++j) {
      if (!extents[i].Overlaps(extents[j])) continue;
      const auto [below, above] =
          std::minmax(inked[i], inked[j], [](auto* a, auto* b) { return a->order < b->order; });
      const std::optional<Rect> shared = SeenOverlap(*below, *above, page.covers);
      if (!shared) continue;
      findings.push_back(fmt::format(
          "{}: \"{}\" is drawn over \"{}\" of {} at {:.0f}, {:.0f}", above->object->Path(), Quote(*above),
          Quote(*below), below->object->Path(), shared->Center().x, App().screenSize.y - shared->Center().y));
    }
  }
}

// How much of a text's letters a picture drawn after it hides where a player would see them, in pixels: where
// it is opaque enough and nothing else drawn after the text hides them already. Gives the middle of the
// first letter that it hides.
float HiddenLetters(const SetText& text, const Cover& picture, const CoverList& over, Vec2& where) {
  float hidden = 0;
  for (const Rect& letter : text.ink) {
    const Rect part = letter.Intersection(picture.coverage.Bounds());
    if (IsEmpty(part)) continue;
    const float before = hidden;
    Sample(part, [&](Vec2 point, float share) {
      if (picture.coverage.At(point) >= kOpaque && !IsHiddenAt(point, over, &picture))
        hidden += share * Area(part);
    });
    if (before == 0 && hidden > 0) where = letter.Center();
  }
  return hidden;
}

// An icon, badge or arrow of a window drawn over the letters of one of its texts hides them from a player.
// A quarter of a letter is enough to turn an 8 into a 0 or a 5 into a 6, and to leave a name unread; less,
// such as an outline's edge across a letter's corner, does not. A window's backdrop and panels are drawn
// before its texts, so they do not count, nor does another window, which is meant to hide the one beneath;
// what a window above hides of a text and a picture alike is not seen. A text hidden whole is not read.
void FindPicturesOverText(const Page& page, Answer& findings) {
  constexpr float kShareOfALetter = 0.25f;
  for (const SetText& text : page.texts) {
    if (text.ink.empty()) continue;
    const Rect extent = Extent(text.ink);
    const CoverList over = CoversOver(text, extent, page.covers);
    const bool hasPicture =
        std::ranges::any_of(over, [&](const Cover* c) { return c->window == text.window; });
    if (!hasPicture || IsCovered(text, extent, page.covers)) continue;
    float letters = 0;
    for (const Rect& letter : text.ink) letters += Area(letter);
    const float letter = letters / static_cast<float>(text.ink.size());
    for (const Cover* picture : over) {
      Vec2 where;
      if (picture->window != text.window ||
          HiddenLetters(text, *picture, over, where) < kShareOfALetter * letter)
        continue;
      findings.push_back(fmt::format("{}: a picture is drawn over \"{}\" of {} at {:.0f}, {:.0f}",
                                     picture->object->Path(), Quote(text), text.object->Path(), where.x,
                                     App().screenSize.y - where.y));
    }
  }
}

void Audit(Player&, Arguments&, Answer& answer) {
  Answer& findings = answer["findings"] = Answer::array();
  const Roots windows = WindowRoots();
  for (const SceneObject* root : CurrentScene().Roots()) AuditTree(*root, windows, false, findings);
  const Page page = ReadPage(windows);
  FindTouchingTexts(page, findings);
  FindTextOverText(page, findings);
  FindPicturesOverText(page, findings);
  if (!findings.empty()) Fail("the audit found {} fault(s)", findings.size());
}

PLAY_COMMAND("audit", "", Audit);

}  // namespace
}  // namespace play
