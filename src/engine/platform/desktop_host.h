#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/shown_frame.h"
#include "engine/platform/window.h"
#include "engine/render/graphics_device.h"

union SDL_Event;

namespace engine {

// Runs the application in a desktop window. The game keeps the screen size that it began with: resizing the
// window scales the picture and keeps its shape. The mouse and the first finger are the pointer, minimising
// is the pause, and closing the window, SIGINT and SIGTERM are the quit request. The game runs every frame,
// but a frame that would show what the window already shows is neither drawn nor presented.
class DesktopHost : public Object {
 public:
  // Without a size, the window is the largest portrait one that fits the desktop. Throws FatalError.
  DesktopHost(const std::string& title, const std::optional<Vec2>& size);

  // Shows that picture of the content in the title bar and the task bar.
  void SetIcon(const std::string& path);
  // Waits until a frame is due, then runs and shows it. While paused it only naps and takes events.
  void RunFrame();
  // How many frames have been drawn and shown in the window; those that would have shown the same are not.
  int FramesShown() const { return _framesShown; }

 private:
  void TakeEvents();
  void OnEvent(const SDL_Event& event);
  void OnWindowEvent(int kind);
  Vec2 ToScreen(int x, int y) const;
  void Present();

  VideoSystem _video{VideoSystem::Output::Desktop};
  Window _window;
  GraphicsDevice _device;
  FramePacer _pacer;
  ShownFrame _shown;
  int _framesShown = 0;
};

}  // namespace engine
