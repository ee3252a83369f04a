#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/buff/buff.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

class MonsterEntityObject;
class PlayerEntityObject;

// What every battlefield has: the car, the monsters, the play area, and the way to put a buff on someone.
class WorldBase : public Object {
 public:
  using Monsters = std::vector<Handle<MonsterEntityObject>>;

  // The car's outermost frame edges; either may be missing.
  struct Edges {
    ObjectHandle rightmost;
    ObjectHandle topmost;
  };

  static constexpr int _defaultEquipCount = 3;
  static constexpr float LandHigh = -2.45f;
  static constexpr float FlyHigh = 7;
  static Vec2 getCarInitPos() { return {-15, LandHigh}; }
  static Vec2 getCarAppearPos() { return {-3, -2.5f}; }

  virtual bool GetIsBattleStart() const { return false; }
  virtual bool GetIsGameEnd() const { return false; }
  virtual bool GetIsCarStopMove() const { return false; }
  virtual void AddExp(float /*exp*/) {}
  virtual void SetDirectPass(int /*wave*/) {}
  virtual void OnUpdate() {}
  // A node starts and ends.
  virtual void OnEnter() {}
  virtual void OnEnd() { monsterOrderInLayer = 0; }
  // The battle scene is entered and left.
  virtual void GameEnter() {}
  virtual void GameExit();

  // Whether the car has arrived and the node's fight has begun.
  bool GetGameStart() const { return _gamestart; }
  void SetGameStart(bool started) { _gamestart = started; }
  Handle<PlayerEntityObject> GetPlayerEntityObject() const { return _playerObj; }
  void SetSelfPlayer(Handle<PlayerEntityObject> player) { _playerObj = player; }

  // The dying are listed until they are removed. Copy the list before doing anything that may remove one.
  const Monsters& GetMonsterList() const { return monsterList; }
  void AddMonster(Handle<MonsterEntityObject> monsterEntityObject);
  void RemoveMonster(EntityId monsterId);
  static std::shared_ptr<Entity> GetEntityById(EntityId uEntityId);

  Edges GetLeftAndTop() const;
  // Where monsters aim: the middle of the car's front, or a point on it at a random height up to y.
  Vec2 GetMonsterAttPos() const;
  Vec2 GetMonsterAttRangePos(float y) const;

  // These give the buff's GUID, or kNoBuffGuid if there is no such target or buff.
  static BuffGuid AddBuff(int buffId, EntityId uTargetID, EntityId uSenderID, float interval = 0,
                          BuffGuid uGuid = kNoBuffGuid);
  static BuffGuid AddIndependentBuff(int buffId, EntityId uTargetID, EntityId uSenderID, float maxTime,
                                     float interval = 0, BuffGuid uGuid = kNoBuffGuid);
  static void RemoveBuff(EntityId uTargetID, BuffGuid guid);

  // How many pieces the preparation screen offers at first and after each kind of refresh.
  int InitEquipCount = _defaultEquipCount;
  int ADRefreshEquipCount = _defaultEquipCount;
  int CoinRefreshEquipCount = _defaultEquipCount;
  // The part of the battlefield that is in view, which the top bar writes every frame.
  std::optional<Rect> ScreenArea;
  std::vector<ObjectHandle> TopAndRightBoundary;

 protected:
  Monsters monsterList;
  Handle<PlayerEntityObject> _playerObj;

 private:
  bool _gamestart = false;
  int monsterOrderInLayer = 0;
};

}  // namespace tarnwick
