/*
 * Commands for setting up a scene by hand: load it, spawn templates into it, aim the main camera
 * and list what commands there are.
 */
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "play/player/command.h"
#include "play/player/stage.h"

namespace play {
namespace {

using namespace engine;

Vec2 TakePoint(Arguments& arguments) {
  // X is taken in a statement of its own, so that it leaves the arguments before Y.
  const double x = arguments.Number();
  return {x, arguments.Number()};
}

void LoadScene(Player& player, Arguments& arguments, Answer&) {
  CurrentScene().Load(arguments.Word());
  player.Step();
}

void SpawnTemplate(Player& player, Arguments& arguments, Answer&) {
  const ObjectHandle object = Spawn(arguments.Word());
  if (!arguments.IsEmpty()) object->SetAnchoredPosition(TakePoint(arguments));
  player.Step();
}

void Look(Player&, Arguments& arguments, Answer&) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) Fail("there is no main camera");
  camera->Host().SetPosition(TakePoint(arguments));
  // The size is half the height in view: a HEIGHT of 20 sets 10, and without one the doubling and
  // halving leave it as it was.
  camera->orthographicSize = static_cast<float>(arguments.NumberOr(camera->orthographicSize * 2) / 2);
}

void Help(Player&, Arguments&, Answer& answer) {
  for (const auto& [name, command] : Registry<Command>::All()) answer["commands"][name] = command.usage;
}

PLAY_COMMAND("scene", "NAME", LoadScene);
PLAY_COMMAND("spawn", "TEMPLATE [X Y]", SpawnTemplate);
PLAY_COMMAND("look", "X Y [HEIGHT]", Look);
PLAY_COMMAND("help", "", Help);

}  // namespace
}  // namespace play
