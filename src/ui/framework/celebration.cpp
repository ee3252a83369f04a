/*
 * Plays bursts, sound and jump together, and may be called again while a jump is still running. A
 * sound of 0 plays nothing, and without a subject the jump is left out.
 */
#include "ui/framework/celebration.h"

#include "engine/animation/ui_particles.h"
#include "engine/scene/fields.h"
#include "shell/audio_manager.h"

namespace tarnwick {

REGISTER_COMPONENT(Celebration);

namespace {

constexpr float kJumpScale = 0.18f;
constexpr float kJumpSeconds = 0.4f;
constexpr int kJumpVibrato = 6;

}  // namespace

void Celebration::Describe(Fields& fields) {
  fields("subject", _subject);
  fields("sound", _sound);
}

void Celebration::Play() {
  for (const auto& particles : Host().GetAllInChildren<UiParticles>()) particles->Emit(particles->burst);
  if (_sound != 0 && AudioManager::Exists()) AudioManager::Ins().PlayEffect(_sound);
  if (!_subject) return;
  _jump.Kill();
  // A jump cut short leaves the subject at some scale in between, which the new punch would start
  // from.
  _subject->SetLocalScale(1);
  _jump = PunchScale(_subject, Vec2(kJumpScale), kJumpSeconds, kJumpVibrato);
}

}  // namespace tarnwick
