#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "framework/object_pool.h"
#include "framework/singleton.h"

namespace tarnwick {

// How the icons of a flight move.
struct FlyStyle {
  float Difference = 3;  // how far they scatter on each axis
  float StartDuration = 0.5f;
  float FlyDuration = 1;
  float Scale = 0.6f;
};

// One flight.
struct FlyItemData {
  ObjectHandle startTf;
  ObjectHandle endTf;
  int Count = 0;
  SpritePtr Icon;
  FlyStyle style = {};
};

// Sends small icons of a reward from its cell to where the player will find it on the home screen, above
// every window. Nothing flies to a target that is not there.
class FlyManager : public Singleton<FlyManager> {
 public:
  static constexpr const char* FlyItemPoolName = "FlyItemPool";

  void SetTarget(ObjectHandle coinTF, ObjectHandle diamondTF, ObjectHandle equipTF, ObjectHandle powerTF,
                 ObjectHandle carTF);
  void ClearTarget() { SetTarget({}, {}, {}, {}, {}); }

  void PlayFlyCoin(ObjectHandle startTf, int count, const FlyStyle& style);
  void PlayFlyDiamond(ObjectHandle startTf, int count, const FlyStyle& style);
  void PlayFlyPower(ObjectHandle startTf, int count, const FlyStyle& style);
  // Fragments fly as one to three icons.
  void PlayFlyEquip(ObjectHandle startTf, int count, int id, const FlyStyle& style);
  void PlayFlyCar(ObjectHandle startTf, int count, int id, const FlyStyle& style);
  void PlayFly(const FlyItemData& data);

  // Where the object is on the canvas that the icons fly over.
  Vec2 GetPointByCanvas(ObjectHandle target);
  static Vec2 GenerateRandomVector(float difference);
  void Recycle(ObjectHandle icon) { FlyItemPool().Recycle(FlyItemPoolName, icon); }

 private:
  using Pool = ObjectPool<ObjectHandle>;

  void FlyItems(ObjectHandle startTf, ObjectHandle target, int id, int count, const FlyStyle& style);
  Pool& FlyItemPool();
  ObjectHandle ParentTf();
  ObjectHandle CreateItem();

  Pool::Ptr flyItemPool;
  ObjectHandle parentTf;
  ObjectHandle CoinTF;
  ObjectHandle DiamondTF;
  ObjectHandle EquipTF;
  ObjectHandle CarTF;
  ObjectHandle PowerTF;
};

}  // namespace tarnwick
