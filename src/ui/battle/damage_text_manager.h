#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/object_pool.h"
#include "framework/singleton.h"
#include "ui/battle/show_damage_view.h"

namespace tarnwick {

// Keeps the pool of floating numbers and places them on a canvas, the newest on top. A new number starts
// above those in flight that it would cover, so that a crowd's hits stay legible: as every number slows while
// it rises, the newer one, placed higher, only draws away from the older.
class DamageTextManager : public Singleton<DamageTextManager> {
 public:
  static constexpr const char* RESNAME = "DamageText";

  // A number under `targetTrans` that starts near the world point `pos`, clear of the others if a few rows up
  // allow it, and rises by `height`.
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
  // Lifts `number` just above the others in flight that it would cover or catch up with. Where that would
  // carry it more than a few rows from its monster, it stays and those others are put back in the pool.
  void StandClear(SceneObject& number);
  // The other numbers in flight that stand across the column of `number`, which is `size` wide, lowest first.
  // They stay until the next call.
  const std::vector<ObjectHandle>& InTheWay(const SceneObject& number, Vec2 size);

  std::unordered_set<ObjectHandle> goDict;  // those in flight
  std::vector<ObjectHandle> _inTheWay;      // kept, as a crowd's hits ask for it many times a frame
  Pool::Ptr _pool;
};

}  // namespace tarnwick
