/*
 * Drives the engine from an SDL window. Each frame waits for its start time, passes the waiting
 * events to the application and the pointer, and then steps the runtime; while paused it only
 * sleeps, idles and takes events. Drawing hangs on the renderer's presenting callback, which the
 * constructor subscribes to, and is left out when the window would show the same picture again.
 * The game's screen keeps its first size, and both drawing and pointer positions go through the
 * same fit into the window.
 */
#include "engine/platform/desktop_host.h"

#include <SDL.h>

#include <thread>

#include "engine/core/application.h"
#include "engine/input/pointer.h"
#include "engine/platform/desktop_notifier.h"
#include "engine/platform/screen_size.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr float kShareOfDesktop = 0.92f;
// Slept through, because on some video drivers SDL waits for an event by polling a thousand times a second.
constexpr std::chrono::milliseconds kPausedWait(100);

// A whole multiple of 9 by 16, so that the shape is exact.
Vec2 LargestPortrait(Vec2 desktop) {
  const Vec2 shape(9, 16);
  const Vec2 times = desktop * kShareOfDesktop / shape;
  // On a desktop of 1920 by 1080 the height is the limit: 993.6 / 16 is 62.1, so 62 times the
  // shape gives 558 by 992.
  return shape * std::floor(std::min(times.x, times.y));
}

std::string PreferredLocale() {
  // SDL returns the list as one block, to be freed once, with the most preferred locale first.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (!locales || !locales->language) return App().locale;
  const std::string language = locales->language;
  // "en" with "US" becomes "en_US"; the country may be missing.
  return locales->country ? language + '_' + locales->country : language;
}

// Anything but a web page could make the desktop run a program.
void OpenInBrowser(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://"))
    return LogWarning("not a web page: " + url);
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("cannot open " + url + ": " + SDL_GetError());
}

FramePacer::Seconds Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

// Waiting for the monitor avoids tearing, but one slower than the game would hold the game back.
void SyncToMonitorIfFastEnough() {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(0, &mode);
  // The rate is a whole number, so a monitor of 59.94 Hz may report 59; the 1 lets it still count
  // as fast enough for 60. An unknown rate is 0 and turns the wait off.
  SDL_GL_SetSwapInterval(mode.refresh_rate >= App().targetFrameRate - 1 ? 1 : 0);
}

}  // namespace

DesktopHost::DesktopHost(const std::string& title, const std::optional<Vec2>& size)
    : _window(_video, title, size ? *size : LargestPortrait(_video.UsableSize())) {
  // The swap interval belongs to the current GL context, so there must be one by now.
  SyncToMonitorIfFastEnough();
  // Keys are taken by name from key events, so SDL's text input, which a desktop may start with,
  // is not needed.
  SDL_StopTextInput();
  App().screenSize = _window.PixelSize();
  App().locale = PreferredLocale();
  Notifications().notifier = MakeDesktopNotifier(title);
  App().openUrl.Add({this, OpenInBrowser});
  Service<Renderer>().SetPrices(_device.Prices());
  Service<Renderer>().presenting.Add({this, &DesktopHost::Present});
}

void DesktopHost::SetIcon(const std::string& path) {
  if (const auto icon = Assets().TryLoad<Sprite>(path)) _window.SetIcon(*icon->texture);
}

void DesktopHost::RunFrame() {
  if (App().IsPaused()) {
    std::this_thread::sleep_for(kPausedWait);
    _pacer.Restart();
    App().idling();
    // Events must be taken while paused too, since the one that restores the window is what ends
    // the pause.
    return TakeEvents();
  }
  const FramePacer::Beat beat = _pacer.Next(Now(), App().targetFrameRate);
  // A frame that is late gives a negative time, which returns at once.
  std::this_thread::sleep_for(beat.start - Now());
  // Taken after the sleep, so that the step works with the newest input.
  TakeEvents();
  // The events just taken may have paused or quit the application.
  if (App().IsPaused() || App().HasQuit()) return;
  App().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  Runtime::Current().Step(static_cast<float>(beat.length.count()));
}

void DesktopHost::TakeEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
}

// SDL reports the first finger on a touch screen as the mouse.
void DesktopHost::OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return App().RequestQuit();
    case SDL_WINDOWEVENT: return OnWindowEvent(event.window.event);
    // A key held down sends further events of this kind, and these are passed on as well.
    case SDL_KEYDOWN: return App().keyPressed(SDL_GetKeyName(event.key.keysym.sym));
    case SDL_MOUSEMOTION: return ThePointer().Move(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return ThePointer().TurnWheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 position = ToScreen(event.button.x, event.button.y);
      return event.button.state == SDL_PRESSED ? ThePointer().Press(position)
                                               : ThePointer().Release(position);
    }
  }
}

void DesktopHost::OnWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    // The window may have lost its picture, so the next one must be drawn even if it is the same.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return _shown.Forget();
    case SDL_WINDOWEVENT_MINIMIZED: return App().SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: _shown.Forget(); return App().SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return App().focusChanged(true);
    // A button that is released over another window may never be reported, so the press is
    // cancelled here.
    case SDL_WINDOWEVENT_FOCUS_LOST: ThePointer().Cancel(); return App().focusChanged(false);
  }
}

Vec2 DesktopHost::ToScreen(int x, int y) const {
  // Mouse events count in window units, which can differ from pixels, so this is not the PixelSize
  // that Present uses.
  const Vec2 window = _window.Size();
  const Rect picture = FitInside(App().screenSize, window);
  // Takes the middle of the pixel and turns y upwards. If a screen of 200 by 400 fills a window of
  // 400 by 800, the top left pixel (0, 0) becomes (0.25, 399.75). A position beside the picture
  // lands outside the screen's range.
  return (Vec2(x + 0.5f, window.y - y - 0.5f) - picture.min) / picture.Size() * App().screenSize;
}

void DesktopHost::Present() {
  const Frame& frame = Service<Renderer>().BuildFrame();
  const Rect viewport = FitInside(App().screenSize, _window.PixelSize());
  // Leaves out the buffer swap too, so _framesShown counts only pictures that were really drawn.
  if (_shown.WouldShowTheSame(frame, viewport)) return;
  _device.Draw(frame, viewport);
  _window.Present();
  ++_framesShown;
}

}  // namespace engine
