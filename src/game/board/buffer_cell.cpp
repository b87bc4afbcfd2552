/*
 * Plays a holder's effects: its hammer case, the smoke and the pulse shown while no holder is
 * empty.
 */
#include "game/board/buffer_cell.h"

#include "engine/graphics/material_tweens.h"
#include "game/board/obstacles/hammer_case.h"
#include "game/foundation/game_config.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr Color kWarningColor{1, 0, 0, 1};
constexpr float kWarningPulse = 0.5f;
constexpr float kWarningFade = 0.3f;

}  // namespace

void BufferCell::SetCaseActive(bool active) { hammerCase->object().SetActive(active); }

void BufferCell::BreakCase() {
  hammerCase->BreakCase(*explosionPoint);
  Sounds::Play(SoundType::WoodBreak);
}

void BufferCell::SpawnSmokeParticle() {
  Instantiate(gameConfig().smokePrefab, &object()).SetLocalPosition({0, 0.5f, 0}).SetLocalScale(1.5f);
}

void BufferCell::ShowFullWarning(bool allFull) {
  MeshRenderer& tray = *smallBox->Get<MeshRenderer>();
  // The board repeats this call after sends, so the endless pulse must be stopped before another
  // tween drives the same colour.
  Tweens::Kill(tray);
  if (allFull) {
    Tweens::Tint(tray, kWhite, kWarningColor, kWarningPulse)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo);
  } else if (const Color color = tray.materials[0]->color; color != kWhite) {
    // Fades from whatever colour the pulse had reached, so the tray does not jump.
    Tweens::Tint(tray, color, kWhite, kWarningFade).SetEase(Ease::OutSine);
  }
}

}  // namespace tuppence
