#pragma once

#include <vector>

#include "engine/core/event_bus.h"
#include "framework/enums.h"
#include "framework/prelude.h"

namespace engine {
class SceneObject;
}

namespace tarnwick {

// Screens tell the guide that they are ready for a step, and where it is to point. BIndex is the guide (1 to
// 5 for the guides 101 to 105, and 106 for the main task's) and SIndex its step, counted from 1.
struct GameGuideEventDefine {
  struct OnLoadCombatScene : Message<OnLoadCombatScene, Vec2, Vec2> {
    Vec2 StartPos;
    Vec2 EndPos;
  };
  struct OnLoadHomeScene : Message<OnLoadHomeScene, GameGuideType> {
    tarnwick::GameGuideType GameGuideType;
  };
  // A guide window was shown or hidden.
  struct LoadGameGuide : Message<LoadGameGuide> {};
  // The player tried to start a battle with an empty equipment slot.
  struct OnEquipEmpty : Message<OnEquipEmpty> {};
  struct OnLoad1_3 : Message<OnLoad1_3> {};
  struct OnEndDragEquip : Message<OnEndDragEquip> {};
  struct OnLoadPath : Message<OnLoadPath, int, int, std::vector<Vec2>> {
    int BIndex;
    int SIndex;
    std::vector<Vec2> Path;
  };
  struct OnLoadFunc : Message<OnLoadFunc, int, int, FuncType> {
    int BIndex;
    int SIndex;
    tarnwick::FuncType FuncType;
  };
  struct OnLoad1_6 : Message<OnLoad1_6, Vec2> {
    Vec2 Pos;
  };
  struct OnLoad : Message<OnLoad, int, int> {
    int BIndex;
    int SIndex;
  };
  struct OnLoadPos : Message<OnLoadPos, int, int, Vec2> {
    int BIndex;
    int SIndex;
    Vec2 Pos;
  };
  struct OnLoadTrans : Message<OnLoadTrans, int, int, Handle<SceneObject>> {
    int BIndex;
    int SIndex;
    Handle<SceneObject> Trans;
  };
};

}  // namespace tarnwick
