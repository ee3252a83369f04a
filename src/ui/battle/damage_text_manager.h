#pragma once

#include <string>
#include <unordered_set>

#include "framework/object_pool.h"
#include "framework/singleton.h"
#include "ui/battle/show_damage_view.h"

namespace tarnwick {

// Keeps the pool of floating numbers and places them on a canvas, the newest on top.
class DamageTextManager : public Singleton<DamageTextManager> {
 public:
  static constexpr const char* RESNAME = "DamageText";

  // A number under `targetTrans` that starts near the world point `pos` and rises by `height`.
  Handle<ShowDamageView> ShowDamageText(ObjectHandle targetTrans, Vec2 pos, const std::string& floatingText,
                                        const DamageTextStyle& style, int height, bool isRandom,
                                        const Callback<void(ObjectHandle)>& createFinish = {});
  // Only places one: a little above `pos` and, if at random, to one side of it.
  Handle<ShowDamageView> CreateDamageText(ObjectHandle targetTrans, Vec2 pos, bool isRandomPos,
                                          const Callback<void(ObjectHandle)>& createFinish = {});
  void RecycleUI(const std::string& name, ObjectHandle obj);
  // Destroys every number, those in flight too.
  void ClearPool();

 private:
  using Pool = ObjectPool<ObjectHandle>;

  Pool& GetPool();

  std::unordered_set<ObjectHandle> goDict;  // those in flight
  Pool::Ptr _pool;
};

}  // namespace tarnwick
