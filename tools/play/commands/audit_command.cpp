#include "engine/core/application.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "play/player/command.h"
#include "play/player/gestures.h"
#include "play/player/paths.h"

namespace play {
namespace {

using namespace engine;
using Faults = std::vector<std::string>;

constexpr float kPixelTolerance = 1;
// What follows the id of a text that the tables lack.
constexpr std::string_view kMissingTextMark = ":Null";

void CheckText(Text& text, Faults& faults) {
  const std::string& shown = text.GetText();
  if (text.Overflows()) faults.push_back(fmt::format("\"{}\" overflows its box", shown));
  const std::string& missing = text.Layout().MissingGlyphs();
  if (!missing.empty()) faults.push_back(fmt::format("no glyph for \"{}\"", missing));
  if (shown.find(kMissingTextMark) != shown.npos)
    faults.push_back(fmt::format("missing text id in \"{}\"", shown));
}

// An image may be a plain colour on purpose, but a white box is a sprite that never came.
bool LacksSprite(const SceneObject& object) {
  const auto image = object.Get<Image>();
  if (image && image->IsEnabled()) return !image->GetSprite() && image->color == Color{};
  const auto renderer = object.Get<SpriteRenderer>();
  return renderer && renderer->IsEnabled() && !renderer->sprite;
}

// A backdrop that closes its window when tapped spans the screen, and is meant to.
bool IsButtonOffSafeArea(const SceneObject& object) {
  if (!IsPressable(object) || object.GetInParents<ScrollView>()) return false;
  const Rect rect = PlaceOnScreen(object);
  const Rect safe = App().SafeArea();
  if (glm::all(glm::greaterThanEqual(rect.Size() + kPixelTolerance, safe.Size()))) return false;
  const Rect allowed{safe.min - kPixelTolerance, safe.max + kPixelTolerance};
  return allowed.Union(rect) != allowed;
}

void AuditTree(const SceneObject& object, Answer& findings) {
  const auto group = object.Get<CanvasGroup>();
  if (!object.IsActiveInHierarchy() || (group && group->alpha <= 0)) return;
  Faults faults;
  if (const auto text = object.Get<Text>(); text && text->IsEnabled()) CheckText(*text, faults);
  if (LacksSprite(object)) faults.emplace_back("no sprite");
  if (IsButtonOffSafeArea(object)) faults.emplace_back("a button off the safe area");
  for (const std::string& fault : faults) findings.push_back(object.Path() + ": " + fault);
  for (const SceneObject* child : object.ChildList()) AuditTree(*child, findings);
}

void Audit(Player&, Arguments&, Answer& answer) {
  Answer& findings = answer["findings"] = Answer::array();
  for (const SceneObject* root : CurrentScene().Roots()) AuditTree(*root, findings);
  if (!findings.empty()) Fail("the audit found {} fault(s)", findings.size());
}

PLAY_COMMAND("audit", "", Audit);

}  // namespace
}  // namespace play
