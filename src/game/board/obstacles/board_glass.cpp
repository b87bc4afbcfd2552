/*
 * Breaks a glass panel once the last coin on it has left, and fades the panels that remain. A
 * panel leaves its cells' lists at once, while its object stays in view until the shatter delay
 * has passed.
 */
#include "engine/graphics/particle_system.h"
#include "game/board/board.h"
#include "game/board/obstacles/glass_panel.h"
#include "game/foundation/game_config.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr float kShatterDelay = 0.4f;
constexpr Vec3 kShatterOffset{0, 0, -1.7f};

}  // namespace

void Board::UpdateGlassPanels(Cell& selectedCell, const std::vector<Handle<Coin>>& actualCoins) {
  // The loop runs over a copy because Uncover erases the panel from this cell's own list.
  for (const Handle<GlassPanel> panel : std::vector(selectedCell.glassPanels)) {
    for (const Handle<Coin> coin : actualCoins) std::erase(panel->coinsOnTop, coin);
    if (!panel->coinsOnTop.empty()) continue;
    panel->Uncover();
    Run(BreakGlassPanel(panel));
  }
}

Routine Board::BreakGlassPanel(Handle<GlassPanel> panel) {
  co_await WaitForSeconds(kShatterDelay);
  Sounds::Play(SoundType::GlassBreak);
  SceneObject& shards =
      Instantiate(gameConfig().glassShatter, panel->center() + kShatterOffset, Euler(180, 0, 0));
  shards.GetInChildren<ParticleSystem>()->startColor = gameConfig().materialsGlass.at(panel->color)->color;
  Destroy(panel->object());
}

void Board::SetGlassPanelsAlpha(float value) {
  for (const Handle<GlassPanel> panel : glassPanels) {
    // The board's list is not pruned when a panel breaks, so handles to destroyed panels are
    // skipped.
    if (panel) panel->SetGlassAlpha(value);
  }
}

void Board::SetGlassPanelsDefaultAlpha() {
  for (const Handle<GlassPanel> panel : glassPanels) {
    if (panel) panel->SetGlassAlphaDefault();
  }
}

}  // namespace tuppence
