#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace engine {

// Where the game meets whatever hosts it (a desktop window, the scripted player, a test). The host fills in
// its surroundings, reports what happens to it, and steps frames until the application has quit.
class Application {
 public:
  // Set by the host.
  std::filesystem::path dataFolder;     // the save
  std::filesystem::path configFolder;   // the settings file
  std::filesystem::path builtinFolder;  // the small package that is part of the application
  std::filesystem::path packageFolder;  // the package that was installed with it
  std::string locale = "en_US";
  Vec2 screenSize{1080, 1920};  // the drawable, in pixels, with the origin at the bottom left
  Insets screenInsets;          // what notches and system bars cover

  // Wishes of the game, which the host follows as far as it can.
  int targetFrameRate = 60;
  bool runInBackground = false;
  bool neverSleep = false;
  bool multiTouch = true;

  CallbackList<bool> pauseChanged;
  CallbackList<bool> focusChanged;
  CallbackList<const std::string&> keyPressed;  // by its name, such as "7", "Backspace" or "F12"
  CallbackList<> idling;                        // now and then while paused, when no frames run
  CallbackList<> quitting;
  // The game calls this to show a web page; a host with a browser listens.
  CallbackList<const std::string&> openUrl;

  Rect SafeArea() const;

  bool IsPaused() const { return _paused; }
  void SetPaused(bool paused);

  // A handler is asked at each quit request and refuses it by returning false.
  void AddQuitHandler(Callback<bool()> handler) { _quitHandlers.push_back(std::move(handler)); }
  void RemoveQuitHandler(const Callback<bool()>& handler) { std::erase(_quitHandlers, handler); }
  void RequestQuit();
  // Quits whatever the handlers say. The host shows the message and exits with a non-zero status.
  void Fail(std::string message);

  bool HasQuit() const { return _hasQuit; }
  const std::string& Failure() const { return _failure; }

 private:
  std::vector<Callback<bool()>> _quitHandlers;
  std::string _failure;
  bool _paused = false;
  bool _hasQuit = false;
};

inline Application& App() { return Service<Application>(); }

// The application's screen size, but at least one pixel each way, even in a window shrunk to nothing, so that
// it is safe to divide by.
Vec2 ScreenSize();

}  // namespace engine
