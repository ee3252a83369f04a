/*
 * Keeps a beam on the barrel for its lifetime and strikes in beats. Each frame moves and stretches
 * the beam, then lets Blink decide whether the collider is on. Switching it on again makes
 * monsters already inside enter anew, and OnTriggerEnter hits them. Update and physics step share
 * _hasBeenStepped: Blink clears it at a beat and the next step sets it.
 */
#include "battle/skill/equip_skill.h"
#include "battle/weapon/projectile.h"
#include "battle/weapon/weapon_sound.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/sprite_renderer.h"

namespace tarnwick {
namespace {

// A pooled beam that follows its piece's barrel, and hits by switching its collider on for an instant at each
// beat. Its picture grows towards its own -x.
class LaserCannonWeapon final : public Projectile, public ContactListener {
 public:
  void Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
            const CreateItemData& data) override {
    Projectile::Init(entityObject, skill, data);
    sprite = Host().GetInChildren<SpriteRenderer>();
    sprite->sprite = ShotSprite(equipEntityObject->MergeLevel());
    boxCollider2D = Host().Require<BoxCollider>(".");
    boxCollider2D->SetEnabled(true);
    _currentLiveDuration = _currentCheckDuration = 0;
    // Needs the sprite fetched above, since it also sets the beam's size.
    FollowBarrel();
    _hum.Start(WeaponSound::LaserLoop);
  }

  void OnTriggerEnter(Collider& other) override {
    if (other.Host().layer != LayerNamed("Monster")) return;
    LogInfo("[LaserCannonWeapon] 检测到碰撞 name: " + other.Host().name);
    LogInfo("[LaserCannonWeapon] 需要处理战斗 name: " + other.Host().name);
    DoAttack(other);
  }

 private:
  static constexpr float kOvershoot = 30;

  // These three are read from the stats at each use, so a changed value also counts for a beam
  // already burning.
  float LiveDuration() const { return Stats().GetBulletHitDuration(); }
  float CheckDuration() const { return Stats().GetBulletHitCd(); }
  float With() const { return Stats().GetBoomrange(); }

  // Stopped here rather than at the end of OnUpdate, so the sound ends however the beam is
  // switched off.
  void OnDisable() override { _hum.Stop(); }
  void OnFixedUpdate() override { _hasBeenStepped = true; }

  void OnUpdate() override {
    // FollowBarrel dereferences the start point, so a beam whose start is gone must end before it.
    if (!ItemData.startPos) return RecycleBullet();
    FollowBarrel();
    Blink();
    _currentLiveDuration += Time::Delta();
    if (_currentLiveDuration >= LiveDuration()) RecycleBullet();
  }

  void FollowBarrel() {
    const Vec2 start = ItemData.startPos->Position();
    Host().SetPosition(start);
    Host().SetRotation(equipEntityObject->ShotStart()->Rotation());
    // A target 12 away gives a width of -42, reaching 30 past it. Without a target the distance
    // counts as 0 and the width is -30.
    sprite->SetSize({-(Distance(start, TargetPoint().value_or(start)) + kOvershoot), With()});
  }

  // Not every frame has a physics step, so the collider stays on until one has seen it.
  void Blink() {
    _currentCheckDuration += Time::Delta();
    if (_currentCheckDuration >= CheckDuration()) {
      // Time beyond the beat is dropped: with a beat of 0.25 and frames of 0.1, it falls at 0.3
      // and counting restarts from 0.
      _currentCheckDuration = 0;
      _hasBeenStepped = false;
    }
    boxCollider2D->SetEnabled(!_hasBeenStepped);
  }

  Handle<SpriteRenderer> sprite;
  Handle<BoxCollider> boxCollider2D;
  float _currentLiveDuration = 0;
  float _currentCheckDuration = 0;
  bool _hasBeenStepped = false;
  WeaponLoop _hum;
};

}  // namespace

REGISTER_COMPONENT(LaserCannonWeapon);

}  // namespace tarnwick
