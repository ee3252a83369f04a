/*
 * Keeps the list of monsters, finds the car's outline for them to aim at, and attaches buffs.
 * Entities are held by the spawn factory's EntityMgr and reached by id, so the buff calls first
 * check that their target still exists. AddBuff and AddIndependentBuff share Attach and differ in
 * whether the table row or the caller sets the duration.
 */
#include "battle/world/world_base.h"

#include <algorithm>

#include "battle/buff/buff_factory.h"
#include "battle/entity/entity.h"
#include "battle/view/monster_entity_object.h"
#include "battle/world/entity_spawn_factory.h"
#include "engine/animation/world_skeleton.h"
#include "engine/core/random.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr int kFirstMonsterOrder = 100;
constexpr int kMonsterOrders = 21;
constexpr int kBossOrder = 150;

BuffGuid Attach(int buffId, const cfg::buff::Buff* row, EntityId targetId, EntityId senderId, float maxTime,
                float interval, BuffGuid guid) {
  const auto target = WorldBase::GetEntityById(targetId);
  auto buff = BuffFactory::Instance().CreateBuff(buffId);
  // Checked before a GUID is generated, so a failed call uses none up.
  if (!target || !buff) return kNoBuffGuid;
  // A GUID given by the caller is kept, and a fresh one is made only when none was given.
  if (guid == kNoBuffGuid) guid = BuffFactory::Instance().GenerateGUID();
  buff->SetBuffTableData(row);
  buff->SetHostEntity(*target);
  buff->SetGUID(guid);
  buff->SetSenderID(senderId);
  buff->SetIntervalTime(interval);
  buff->SetMaxTime(maxTime);
  // The move gives the buff away, so it must be fully set up by now.
  target->AddBuff(std::move(buff));
  return guid;
}

}  // namespace

void WorldBase::GameExit() {
  InitEquipCount = ADRefreshEquipCount = CoinRefreshEquipCount = _defaultEquipCount;
}

void WorldBase::AddMonster(Handle<MonsterEntityObject> monsterEntityObject) {
  if (std::ranges::find(monsterList, monsterEntityObject) == monsterList.end())
    monsterList.push_back(monsterEntityObject);
  const auto skeleton = monsterEntityObject->getSkeletonAnimation();
  if (!skeleton) return;
  skeleton->sortingLayer = SortingLayer::Combat;
  // Ordinary monsters cycle through 100 to 120, and the 22nd gets 100 again. A boss gets 150,
  // outside that band, and does not advance the counter.
  skeleton->sortingOrder =
      monsterEntityObject->isBoss ? kBossOrder : kFirstMonsterOrder + monsterOrderInLayer++ % kMonsterOrders;
}

void WorldBase::RemoveMonster(EntityId monsterId) {
  // Empty handles are dropped too, and are tested first because the id is read through the view.
  std::erase_if(monsterList, [monsterId](const auto& monster) {
    return !monster || monster->entity()->GetId() == monsterId;
  });
  EntitySpawnFactory::Instance().GetEntityMgr().DestroyEntityById(monsterId);
}

std::shared_ptr<Entity> WorldBase::GetEntityById(EntityId uEntityId) {
  return EntitySpawnFactory::Instance().GetEntityMgr().GetEntityById(uEntityId);
}

WorldBase::Edges WorldBase::GetLeftAndTop() const {
  Edges edges;
  // The start values act as thresholds: an edge at x -10 or further left cannot be rightmost, and
  // one at y 0 or lower cannot be topmost.
  Vec2 farthest{-10, 0};  // a car still driving in has no front yet
  for (const ObjectHandle edge : TopAndRightBoundary) {
    if (!edge) continue;
    const Vec2 position = edge->Position();
    if (position.x > farthest.x) edges.rightmost = edge;
    if (position.y > farthest.y) edges.topmost = edge;
    // The axes advance separately: edges at (2, 1) and then (1, 4) leave this at (2, 4), with the
    // first as rightmost and the second as topmost.
    farthest = glm::max(farthest, position);
  }
  return edges;
}

Vec2 WorldBase::GetMonsterAttPos() const {
  const auto [rightmost, topmost] = GetLeftAndTop();
  return {rightmost ? rightmost->Position().x : 0, topmost ? topmost->Position().y / 2 : 0};
}

Vec2 WorldBase::GetMonsterAttRangePos(float y) const {
  const auto [rightmost, topmost] = GetLeftAndTop();
  // With y 6 and the top edge at 4, the height is drawn between 1 and 4.
  if (topmost) y = std::min(y, topmost->Position().y);
  return {rightmost ? rightmost->Position().x : 0, Random::Range(1.f, y)};
}

BuffGuid WorldBase::AddBuff(int buffId, EntityId uTargetID, EntityId uSenderID, float interval,
                            BuffGuid uGuid) {
  // An id without a template ends here, before the table is asked for its row.
  if (!BuffFactory::Instance().GetTemplet(buffId)) return kNoBuffGuid;
  const auto& row = AllTabs().TbBuff.Get(buffId);
  return Attach(buffId, &row, uTargetID, uSenderID, row.BuffTime, interval, uGuid);
}

BuffGuid WorldBase::AddIndependentBuff(int buffId, EntityId uTargetID, EntityId uSenderID, float maxTime,
                                       float interval, BuffGuid uGuid) {
  return Attach(buffId, nullptr, uTargetID, uSenderID, maxTime, interval, uGuid);
}

void WorldBase::RemoveBuff(EntityId uTargetID, BuffGuid guid) {
  if (const auto target = GetEntityById(uTargetID)) target->RemoveBuff(guid);
}

}  // namespace tarnwick
