#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

struct Texture;

// Keeps the desktop's video system open. Throws FatalError if there is none.
class VideoSystem {
 public:
  enum class Output { Desktop, Offscreen };

  explicit VideoSystem(Output output);
  ~VideoSystem();
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;

  // What panels and docks leave of the main display.
  Vec2 UsableSize() const;
};

// Shows the message in a plain box of its own, and returns when the player has closed it. Does nothing where
// there is no display, or where the game was asked to draw off screen.
void ShowMessageBox(const std::string& title, const std::string& message);

// A window with a current OpenGL ES 3 context. Throws FatalError if either cannot be had.
class Window {
 public:
  Window(const VideoSystem& video, const std::string& title, Vec2 size);

  // In the desktop's units, which mouse positions are in, and in pixels.
  Vec2 Size() const;
  Vec2 PixelSize() const;
  void SetIcon(const Texture& picture);
  void Present();

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace engine
