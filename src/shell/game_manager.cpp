/*
 * Builds the state machine of start-up, home and battle, starts it, and then moves it when a scene
 * message arrives. OnCreate leads to Run, so creating the module is enough. For a battle, the
 * world is made and given its level before the state changes.
 */
#include "shell/game_manager.h"

#include "battle/world/game_world_manager.h"
#include "shell/states/fsm_init_game.h"
#include "shell/states/fsm_scene_battle.h"
#include "shell/states/fsm_scene_home.h"

namespace tarnwick {

void GameManager::OnCreate() {
  Run();
  LogInfo("LOL GameManager Create");
}

void GameManager::Run() {
  // Sets and tests the flag in one step; a second call would otherwise add the listeners and nodes
  // again.
  if (std::exchange(m_IsRun, true)) return LogWarning("补丁更新已经正在进行中!");
  using Home = SceneEventDefine::ChangeToHomeScene;
  using Battle = SceneEventDefine::ChangeToBattleScene;
  // The cast picks one of the two overloads of OnHandleEventMessage. Listening starts before the
  // machine runs, so that a message sent during FsmInitGame is heard.
  m_EventGroup.Listen<Home>(
      this, static_cast<void (GameManager::*)(const Home&)>(&GameManager::OnHandleEventMessage));
  m_EventGroup.Listen<Battle>(
      this, static_cast<void (GameManager::*)(const Battle&)>(&GameManager::OnHandleEventMessage));
  LogInfo("开启游戏流程...");
  LogInfo("LOL GameManager 0000000");
  m_Machine.AddNode<FsmInitGame>();
  LogInfo("LOL GameManager 11111111111");
  m_Machine.AddNode<FsmSceneHome>();
  LogInfo("LOL GameManager 2222222");
  m_Machine.AddNode<FsmSceneBattle>();
  LogInfo("LOL GameManager 333333");
  m_Machine.Run<FsmInitGame>();
  LogInfo("开启游戏流程...  111111");
}

void GameManager::OnHandleEventMessage(const SceneEventDefine::ChangeToHomeScene& /*message*/) {
  m_Machine.ChangeState<FsmSceneHome>();
}

void GameManager::OnHandleEventMessage(const SceneEventDefine::ChangeToBattleScene& message) {
  GameWorldManager& worlds = GameWorldManager::Ins();
  worlds.InitWorld(message.mode);
  switch (message.mode) {
    case GameMode::Endless: worlds.SetEndlessLevel(message.currLevel); break;
    case GameMode::Battle: worlds.SetLevel(message.currLevel); break;
    default: throw std::out_of_range("there is no game mode " + EnumName(message.mode));
  }
  m_Machine.ChangeState<FsmSceneBattle>();
}

}  // namespace tarnwick
