/*
 * Turns config rows and saved upgrades into combatants on the scene. The three Create methods
 * follow one pattern: get a scene object, give it a view, build the matching entity and pass both
 * to Bind. They all use CurrentBattle(), so a world must exist first. CreateEquip hands the
 * current car to the new piece as its parent, which puts CreateCar before it. A missing saved car
 * or weapon row ends in a ContentError.
 */
#include "battle/world/entity_spawn_factory.h"

#include "battle/ai/ai_behavior_boot.h"
#include "battle/entity/equip_entity.h"
#include "battle/entity/monster_entity.h"
#include "battle/entity/player_entity.h"
#include "battle/grid/bag_pool_hub.h"
#include "battle/view/equip_entity_object.h"
#include "battle/view/monster_entity_object.h"
#include "battle/view/monster_pool_controller.h"
#include "battle/view/player_controller.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "battle/world/spawn_position.h"
#include "data/hubs/garage_hub.h"
#include "engine/scene/template.h"
#include "framework/extensions/scene_object_extension.h"
#include "shell/res_manager.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr float kCarSpeed = 1;

// A save that lacks the car it drives cannot start a battle.
CarAttr DrivenCarUpgrades() {
  const std::optional<CarAttr> upgrades = GarageHub::Ins().GetCurrCarAttr();
  if (!upgrades) throw ContentError(Format("there is no saved car {0}", GarageHub::Ins().GetCurrPlayCarID()));
  return *upgrades;
}

// Joins two sources under one car id: the fixed table row and the upgrades from the save. The
// skill row is found through the car row's CarskillId.
std::shared_ptr<PlayerEntity> MakeDrivenCar() {
  const CarAttr upgrades = DrivenCarUpgrades();
  const auto& car = AllTabs().TbCar.Get(GarageHub::Ins().GetCurrPlayCarID());
  return std::make_shared<PlayerEntity>(
      CarAttribute(upgrades, car), CarSkillAttribute(AllTabs().TbCarSkill.Get(car.CarskillId), upgrades));
}

std::shared_ptr<EquipEntity> MakePiece(const cfg::weaponmerge::WeaponMerge& merge) {
  // The weapon row is the one BagPoolHub holds for the current level, and its absence throws. The
  // bullet row below is fetched with GetOrDefault, so a piece may come without one.
  const auto* weapon = BagPoolHub::Ins().GetCurrentLevelWeapon(merge.Weaponid);
  if (!weapon) throw ContentError(Format("there is no weapon row {0}", merge.Weaponid));
  const EquipAttribute attribute(*weapon, merge, AllTabs().TbBulletConfig.GetOrDefault(merge.BulletId));
  return std::make_shared<EquipEntity>(attribute, merge, DrivenCarUpgrades().Attack);
}

}  // namespace

// Links view and entity in both directions, then registers the entity with m_EntityMgr, which is
// where WorldBase::GetEntityById looks ids up.
void EntitySpawnFactory::Bind(CommonEntityObject& view, const std::shared_ptr<Entity>& entity) {
  entity->SetCommonEntityObject(view);
  view.SetEntity(entity);
  m_EntityMgr.AddLocalEntity(entity);
}

Handle<MonsterEntityObject> EntitySpawnFactory::CreateAI(const cfg::monster::Monster& monsterCfg,
                                                         float atkAdd, float hpAdd, bool isBoss) {
  const ObjectHandle object = MonsterPoolController::Instance().Take(monsterCfg.Path);
  if (monsterCfg.SizeValue > 0) object->SetLocalScale(object->LocalScale() * monsterCfg.SizeValue);
  const auto view = AIBehaviorBoot::InitAISystem(*object, "AICommonTree", monsterCfg.ID,
                                                 RoleType::NormalMonster, monsterCfg.Speed, Camp::Enemy);
  view->isBoss = isBoss;
  view->SetAppeara(monsterCfg.StartAnimation == 1);
  // Out of harm's way until its entrance begins.
  if (view->GetAppeara()) SceneObject_Extension::SetLayer(object, "Default");

  const auto entity = std::make_shared<MonsterEntity>(MonsterAttribute(monsterCfg));
  entity->InitEntityData(atkAdd, hpAdd);
  // The entity must be bound before AddMonster below, because WorldBase::RemoveMonster reads the
  // ids of listed monsters through their entities.
  Bind(*view, entity);
  view->InitData();
  object->SetLocalRotation(0);
  // Chosen before AddMonster lists this view, so the monster is not counted among the neighbours
  // it must keep clear of.
  object->SetPosition(GetInitPos(*view, monsterCfg));
  CurrentBattle().AddMonster(view);
  object->SetActive(true);
  view->StartAI();
  return view;
}

Handle<PlayerEntityObject> EntitySpawnFactory::CreateCar(const cfg::CarConfig& carConfig,
                                                         ObjectHandle carParent) {
  const ObjectHandle car =
      ResManager::Ins().RequireAsset<Template>("Prefab/Car/" + carConfig.Path)->Instantiate(carParent);
  SceneObject_Extension::SetLayer(car, "Model");
  // Set after SetLayer, so the body's own layer ends as Player whatever the line above gave it.
  car->layer = LayerNamed("Player");

  const auto view = carParent->Add<PlayerEntityObject>();
  view->SetCar(car);
  view->Init();
  view->InitNeedData(kCarSpeed);
  Bind(*view, MakeDrivenCar());

  const auto controller = carParent->Add<PlayerController>();
  controller->Init(view);
  view->SetPlayerController(controller);
  // From here on the battle can hand out the car, which pieces and the spawn positions of hovering
  // monsters depend on.
  CurrentBattle().SetSelfPlayer(view);
  return view;
}

Handle<EquipEntityObject> EntitySpawnFactory::CreateEquip(int equipId, ObjectHandle parent, Vec2 pos) {
  const std::string path = Format("Prefab/Equip/SkeletonWeapon/{0}", BagPoolHub::GetEquipResName(equipId));
  const ObjectHandle object = ResManager::Ins().RequireAsset<Template>(path)->Instantiate(parent);
  object->SetPosition(pos);
  SceneObject_Extension::SetLayer(object, "Equip");

  const auto view = object->Add<EquipEntityObject>();
  view->SetParentEntityObject(CurrentBattle().GetPlayerEntityObject());
  view->Init();
  Bind(*view, MakePiece(AllTabs().TbWeaponMerge.Get(equipId)));
  return view;
}

}  // namespace tarnwick
