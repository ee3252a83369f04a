#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <climits>

#include "engine/core/error.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 64;

[[noreturn]] void Fail(std::string_view what) {
  throw FatalError(fmt::format("{}: {}", what, SDL_GetError()));
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && (!wanted || driver != wanted);
}

}  // namespace

void ShowMessageBox(const std::string& title, const std::string& message) {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

VideoSystem::VideoSystem(Output output) {
  if (output == Output::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  if (FellBackOnNothing()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw FatalError("there is no display to open a window on; tarnwick-play runs the game without one");
  }
}

VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Vec2 VideoSystem::UsableSize() const {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) Fail("the display cannot be measured");
  return {bounds.w, bounds.h};
}

Window::Window(const VideoSystem&, const std::string& title, Vec2 size)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x),
                                 ToInt(size.y),
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!_window) Fail("the window cannot be opened");
  SDL_SetWindowMinimumSize(_window.get(), kSmallestSide, kSmallestSide);
  _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) Fail("OpenGL ES 3 is not available");
}

Vec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

// The pixels stay premultiplied, which only darkens an outline that is dark already.
void Window::SetIcon(const Texture& picture) {
  constexpr int kBytesOfAPixel = 4;
  PixelBytes pixels = ReadAllPixels(picture);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width, picture.height,
                                         CHAR_BIT * kBytesOfAPixel, picture.width * kBytesOfAPixel,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(_window.get(), icon.get());
}

// Swapping an off-screen surface does nothing, and a software driver then keeps every frame's drawing until
// something forces it out, such as a changed texture, and draws them all at once: a tenth of a second lost
// at each step of the content update. A window's swap flushes anyway.
void Window::Present() {
  SDL_GL_SwapWindow(_window.get());
  glFlush();
}

}  // namespace engine
