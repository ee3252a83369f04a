/*
 * Holds the effects that buffs have on their host, and builds them by name. A buff's owner drives
 * them through the take, tick and lost calls, and some read their strength from the buff's table
 * row through ValueOf. That row has to be set before the buff is added, since a slow reads it at
 * once. State such as the slow factor lives in the logic itself.
 */
#include "battle/buff/buff_logic.h"

#include <map>

#include "battle/entity/entity.h"
#include "battle/view/monster_entity_object.h"
#include "engine/animation/world_skeleton.h"
#include "framework/skeleton_animation_tools.h"

namespace tarnwick {
namespace {

// The strength is the first entry of the row's values. An independent buff has no row and throws
// here; an empty list makes at() throw.
float ValueOf(const Buff& buff) {
  if (!buff.GetBuffTableData()) throw ContentError(Format("buff {0} needs its table row", buff.GetBuffID()));
  return buff.GetBuffTableData()->BuffValue.at(0);
}

// Only a mark. What holds the monster still is its paralysis state.
class StunBuffLogic : public BuffLogic {
 public:
  using BuffLogic::BuffLogic;

  void OnLost(Entity&, Buff&) override { LogInfo("LOL 触发击晕效果结束，可以移动了"); }
};

// Pushes its host along x by the buff's value each frame, whatever the frame's length.
class RepelBuffLogic : public BuffLogic {
 public:
  using BuffLogic::BuffLogic;

  void OnTick(Entity& host, Buff& buff) override {
    // The push is not scaled by time, so without the zero check a paused frame would still move
    // the host. With a limit of 0.1 and frames of 0.03, four frames push before the sum reaches
    // 0.12.
    if (times >= buff.GetMaxTime() || Time::Delta() == 0) return;
    times += Time::Delta();
    host.getCommonEntityObject()->Host().Translate({ValueOf(buff), 0});
  }

 private:
  float times = 0;
};

class SlowBuffLogic : public BuffLogic {
 public:
  using BuffLogic::BuffLogic;

  void OnTake(Entity& host, Buff& buff) override {
    constexpr float kSlowest = 0.001f;  // a full stop could not be undone
    // A value of -30 gives a factor of 0.7; -100 would give 0, which the limit raises to 0.001 so
    // that OnLost can divide by it.
    _slowVaule = std::max(1 + Percent(ValueOf(buff)), kSlowest);
    CommonEntityObject& view = *host.getCommonEntityObject();
    view.InitNeedData(view.getMoveSpeed() * _slowVaule);
  }
  void OnLost(Entity& host, Buff&) override {
    CommonEntityObject& view = *host.getCommonEntityObject();
    // Divides the current speed rather than restoring a saved one, so overlapping slows can end in
    // either order.
    view.InitNeedData(view.getMoveSpeed() / _slowVaule);
  }

 private:
  float _slowVaule = 1;
};

// Flames on a monster. They only show; the flamethrower does the damage.
class CatchFireBuffLogic : public BuffLogic {
 public:
  using BuffLogic::BuffLogic;

  void OnTake(Entity& host, Buff&) override {
    const auto flames = FlamesOf(host);
    if (!flames) return;
    flames->Host().SetActive(true);
    SkeletonAnimationTools::Play(flames, CommonEntityObject::SKELETON_ANI_Attack, 0, true);
  }

  void OnLost(Entity& host, Buff&) override {
    const auto flames = FlamesOf(host);
    if (!flames) return;
    SkeletonAnimationTools::ClearDelegates(flames);
    // The flames are switched off by this callback and not at once, which leaves the closing
    // animation time to show.
    const Action hide{flames, [flames] { flames->Host().SetActive(false); }};
    SkeletonAnimationTools::Play(flames, 0, CommonEntityObject::SKELETON_ANI_Xiaoshi, "", false, hide, {}, 1);
  }

 private:
  // Null when the host is not a monster; both callers then do nothing.
  static Handle<WorldSkeleton> FlamesOf(const Entity& host) {
    const auto monster = host.getCommonEntityObject()->GetMonsterEntityObject();
    return monster ? monster->GetCatchFireEffectSkeletonAnimation() : nullptr;
  }
};

class DamageReductionBuffLogic : public BuffLogic {
 public:
  using BuffLogic::BuffLogic;

  // Returns the part taken off, not what remains: a value of 20 against 50 damage gives 10.
  float ReduceInjuries(const Entity&, const Buff& buff, float damage) const override {
    return Percent(ValueOf(buff)) * damage;
  }
};

// Only a mark, which DamageMng looks for.
class ElementalVulnerableBuffLogic : public BuffLogic {
 public:
  using BuffLogic::BuffLogic;
};

// Gives each pairing of class and type a plain function of one signature, so that the map can
// store them.
template <class Logic, BuffLogicType Type>
std::shared_ptr<BuffLogic> Create() {
  return std::make_shared<Logic>(Type);
}

}  // namespace

std::shared_ptr<BuffLogic> BuffLogicFactory::GetBuffLogic(std::string_view name) {
  using enum BuffLogicType;
  static const std::map<std::string_view, std::shared_ptr<BuffLogic> (*)()> m_kBuffLogicTemplate = {
      {"StunBuffLogic", Create<StunBuffLogic, DEFAULT>},
      {"RepelBuffLogic", Create<RepelBuffLogic, Repel>},
      {"SlowBuffLogic", Create<SlowBuffLogic, Repel>},
      {"CatchFireBuffLogic", Create<CatchFireBuffLogic, DEFAULT>},
      {"DamageReductionBuffLogic", Create<DamageReductionBuffLogic, Repel>},
      {"ElementalVulnerableBuffLogic", Create<ElementalVulnerableBuffLogic, ElementalVulnerable>}};
  const auto creator = m_kBuffLogicTemplate.find(name);
  return creator == m_kBuffLogicTemplate.end() ? nullptr : creator->second();
}

}  // namespace tarnwick
