#pragma once

#include <vector>

#include "framework/singleton.h"

namespace engine {
struct DebugOption;
}

namespace tarnwick {

// The cheats of the debug panel and the scripted player. Those that need a battle do nothing outside one.
class DebugOptions : public Singleton<DebugOptions> {
 public:
  int ItemNum = 100;
  int ItemId = 10;

  // In the panel's order.
  std::vector<DebugOption> List();

  void AddFrag();
  void PassChapter() {}
  // Wins the node; wins the whole chapter; wins the node and goes on to the chapter's last.
  void PassLevel();
  void PassChapterLevel();
  void PassLastChapter();
  void PassLevelFail();
  void OpenAttr();
  void AddDiamond();
  // Erases the save and quits.
  void Delete();
  void LogDisplay();
};

}  // namespace tarnwick
