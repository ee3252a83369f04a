/*
 * Joins a monster's view and its mind on one scene object, adding either component only if it is
 * missing. The two need each other, so the mind is given the view first and the view is given the
 * mind before its own Init.
 */
#include "battle/ai/ai_behavior_boot.h"

#include "battle/ai/btree_component.h"
#include "battle/view/monster_entity_object.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

// Stands a monster in a scene without a tree, to try out its template.
class TestMonster : public Component {
 public:
  void Describe(Fields& fields) override { fields("monster", monster); }

 private:
  void OnStart() override {
    // The empty name means no tree, so the monster rests in its idle state.
    AIBehaviorBoot::InitAISystem(*monster, "", 0, RoleType::NormalMonster, 2, Camp::Enemy);
  }

  ObjectHandle monster;
};

}  // namespace

REGISTER_COMPONENT(TestMonster);

Handle<MonsterEntityObject> AIBehaviorBoot::InitAISystem(SceneObject& go, const std::string& treeName, int id,
                                                         RoleType roleType, float moveSpeed, Camp camp) {
  const auto view = go.GetOrAdd<MonsterEntityObject>();
  const auto mind = go.GetOrAdd<BTreeComponent>();
  mind->Init(treeName, view);
  view->SetBTreeComponent(mind);
  view->Init();
  view->InitData(id, roleType, camp);
  view->InitNeedData(moveSpeed);
  return view;
}

}  // namespace tarnwick
