/*
 * Script commands that look at the objects on the screen and touch them. A place is given as two
 * numbers or as an object's path, and TakePoint turns either into a screen point for the gestures.
 * Scripts and answers count y downwards while the engine counts it upwards, so points pass through
 * Flipped on their way in and out. Texts are compared and listed without their markup tags.
 */
#include "engine/core/application.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/markup.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/player/command.h"
#include "play/player/gestures.h"
#include "play/player/paths.h"
#include "ui/framework/qb_button.h"

namespace play {
namespace {

using namespace engine;

// Scripts count pixels as a picture does, from the top left. The same flip leads there and back.
Vec2 Flipped(Vec2 point) { return {point.x, App().screenSize.y - point.y}; }

// Two numbers, or a path that stands for its object's middle.
Vec2 TakePoint(Arguments& arguments) {
  // A place on the screen already counts y upwards, so it isn't flipped.
  if (!arguments.NextIsNumber()) return PlaceOnScreen(*RequirePath(arguments.Word())).Center();
  const double x = arguments.Number();
  return Flipped({x, arguments.Number()});
}

std::string WithoutTags(const Text& text) {
  std::string plain;
  for (const auto& character : ParseMarkup(text.GetText(), text.Style().colorTags)) plain += character.bytes;
  return plain;
}

SpritePtr SpriteOf(const SceneObject& object) {
  // An image settles the matter even when it has no sprite; the renderer isn't asked then.
  if (const auto image = object.Get<Image>()) return image->GetSprite();
  const auto renderer = object.Get<SpriteRenderer>();
  return renderer ? renderer->sprite : nullptr;
}

void ListTree(const SceneObject& object, const std::string& path, Answer& objects) {
  const Rect rect = PlaceOnScreen(object);
  // Once y is flipped, the upper edge is the smaller number, so the corner comes from max.y. On a
  // screen 960 high, a rect from (100, 200) to (180, 260) is listed as 100, 700, 80, 60.
  const glm::ivec2 corner(glm::round(Flipped({rect.min.x, rect.max.y})));
  const glm::ivec2 size(glm::round(rect.Size()));
  Answer entry = {{"path", path}, {"rect", {corner.x, corner.y, size.x, size.y}}};
  if (const auto text = object.Get<Text>()) entry["text"] = WithoutTags(*text);
  if (const SpritePtr sprite = SpriteOf(object)) entry["sprite"] = sprite->name;
  if (const auto button = object.Get<tarnwick::QbButton>()) entry["locked"] = button->IsLocked();
  // The list is flat, with each object ahead of its children. Its entry is complete by now, as it
  // is moved away here.
  objects.push_back(std::move(entry));
  for (const SceneObject* child : object.ChildList()) {
    // Inactive children are left out with all that is below them. The root is listed whether it is
    // active or not.
    if (child->IsActiveInHierarchy()) ListTree(*child, path + '/' + StepTo(*child), objects);
  }
}

void Tree(Player&, Arguments& arguments, Answer& answer) {
  const std::string path = arguments.Word();
  const ObjectHandle root = RequirePath(path);
  ListTree(*root, path, answer["objects"]);
}

void TapCommand(Player& player, Arguments& arguments, Answer&) {
  if (arguments.NextIsNumber()) return TapAt(player, TakePoint(arguments));
  Tap(player, *RequirePath(arguments.Word()));
}

void DragCommand(Player& player, Arguments& arguments, Answer&) {
  // The start is read in a statement of its own, because the order in which a call's arguments are
  // evaluated isn't fixed and both points come from the same row of words.
  const Vec2 from = TakePoint(arguments);
  Drag(player, from, TakePoint(arguments));
}

void HoldCommand(Player& player, Arguments& arguments, Answer&) {
  const Vec2 from = TakePoint(arguments);
  Hold(player, from, TakePoint(arguments));
}

void ReleaseCommand(Player& player, Arguments&, Answer&) { Release(player); }

// The object's own text or, as for a button, the first that is shown below it.
void Expect(Player&, Arguments& arguments, Answer&) {
  const std::string path = arguments.Word();
  const std::string expected = arguments.Rest();
  for (const Handle<Text> text : RequirePath(path)->GetAllInChildren<Text>()) {
    if (!text->IsActiveAndEnabled()) continue;
    const std::string shown = WithoutTags(*text);
    std::string escaped;
    // A script gives the text on one line, so a line break is compared as a backslash and an n.
    for (const char byte : shown) escaped += byte == '\n' ? "\\n" : std::string(1, byte);
    // The raw text is accepted too, so a script may also name the tags.
    if (escaped == expected || text->GetText() == expected) return;
    Fail("{} shows \"{}\", not \"{}\"", path, escaped, expected);
  }
  Fail("{} shows no text", path);
}

PLAY_COMMAND("tree", "PATH", Tree);
PLAY_COMMAND("tap", "PATH | X Y", TapCommand);
PLAY_COMMAND("drag", "FROM TO (each a PATH or X Y)", DragCommand);
PLAY_COMMAND("hold", "FROM TO (each a PATH or X Y)", HoldCommand);
PLAY_COMMAND("release", "", ReleaseCommand);
PLAY_COMMAND("expect", "PATH TEXT", Expect);

}  // namespace
}  // namespace play
