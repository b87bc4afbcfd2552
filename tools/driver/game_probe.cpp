/*
 * Answers whether the game has come to rest, and where to press to reach a pile or a control.
 * IsSettled combines the state of scene, popups, level screen and board. VisiblePointOfPile tries
 * sample points on a pile's coins against the table's own hit test, and then against the
 * interface. The table is the board in play or, failing that, the editor's.
 */
#include "driver/game_probe.h"

#include <fmt/core.h>

#include <ranges>

#include "content/content.h"
#include "editor/board_editor.h"
#include "engine/core/screen.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "game/board/board.h"
#include "game/meta/level/level.h"
#include "game/meta/level/reward_flights.h"
#include "game/widgets/popup.h"
#include "game/widgets/scene_transition.h"

namespace tuppence::GameProbe {
namespace {

// Where a pile is aimed at: the middle of a coin first, then rings out to its rim, as shares of its radius.
constexpr float kAimRings[] = {0, 0.5f, 0.9f};
constexpr int kAimsPerRing = 16;

bool IsSceneChanging() {
  return Scenes::isLoading() || SceneTransition::isRunning() || Scenes::activeName() == kLoaderScene;
}

bool IsAnyPopupMoving() {
  bool moving = false;
  Popup::ForEach([&](const Popup& popup) {
    // A popup without insideBgr counts as moving only while it closes.
    moving |= popup.isClosing() || (popup.insideBgr && Tweens::IsTweening(*popup.insideBgr));
  });
  return moving;
}

// Gives 1 + 16 + 16 = 33 points, the centre first and then each ring in steps of 22.5 degrees. The
// order matters because the caller takes the first point that fits.
std::vector<Vec2> AimsAt(const Coin& coin) {
  const Bounds bounds = coin.object().Get<Collider>()->bounds();
  std::vector<Vec2> aims;
  for (const float ring : kAimRings) {
    for (int i = 0; i < (ring == 0 ? 1 : kAimsPerRing); ++i) {
      const Vec3 direction = Euler(0, 0, 360.f * static_cast<float>(i) / kAimsPerRing) * Vec3(0, -1, 0);
      aims.push_back(
          Camera::main->WorldToScreenPoint(bounds.center() + direction * ring * bounds.size() / 2.f));
    }
  }
  return aims;
}

const Tabletop& Table() {
  if (Board::Instance) return *Board::Instance;
  if (BoardEditor::Instance) return *BoardEditor::Instance;
  throw std::runtime_error("there is no board");
}

// The hit test must name a coin of this very cell, and the point must lie on the screen.
bool Shows(const Cell& cell, Vec2 point) {
  const Coin* seen = Table().CoinAtScreenPoint(point);
  return seen && seen->ownerCell.get() == &cell && Rect{Vec2(0), Global<Screen>().size}.Contains(point);
}

// The editor also takes presses on a cell without coins.
Vec2 PlaceOfEmpty(const Cell& cell) {
  const Vec2 point = Camera::main->WorldToScreenPoint(cell.object().position());
  if (Table().CoinAtScreenPoint(point))
    throw std::runtime_error(fmt::format("cell {} is covered", cell.index));
  return point;
}

// Rewards and the coin picker's banner are on their way to the screen that a script acts on next.
bool IsLevelScreenMoving() {
  const Level* level = Level::Instance.get();
  return level && (level->boosterButtonsUpdating() || !level->flights->isIdle());
}

}  // namespace

bool IsSettled() {
  return !IsSceneChanging() && !IsAnyPopupMoving() && !IsLevelScreenMoving() &&
         (!Board::Instance || Board::Instance->isSettled());
}

// Goes through the coins from the last in the list to the first. A visible point that no control
// would catch wins at once; otherwise the first visible one behind the interface is returned.
// Coins without any visible point throw, while a pile whose coins are all in the bin counts as
// empty.
std::optional<Vec2> VisiblePointOfPile(int index) {
  const auto& cells = Table().boardCells;
  if (index < 0 || index >= std::ssize(cells))
    throw std::runtime_error(fmt::format("there is no cell {}", index));
  const Cell& cell = *cells[index];
  if (BoardEditor::Instance && cell.coins.empty()) return PlaceOfEmpty(cell);

  bool empty = true;
  std::optional<Vec2> behindInterface;
  for (const Handle<Coin> coin : cell.coins | std::views::reverse) {
    if (coin->inBin) continue;
    empty = false;
    for (const Vec2 point : AimsAt(*coin)) {
      if (!Shows(cell, point)) continue;
      if (!FindPressTarget(point)) return point;
      if (!behindInterface) behindInterface = point;
    }
  }
  if (!empty && !behindInterface) throw std::runtime_error(fmt::format("pile {} is wholly covered", index));
  return behindInterface;
}

Vec2 CenterOfControl(std::string_view name) {
  std::string others;
  for (const ReachableControl& control : FindReachableControls()) {
    if (control.name == name) return control.center;
    others += ' ' + control.name;
  }
  throw std::runtime_error(fmt::format("no control '{}' is within reach; these are:{}", name, others));
}

}  // namespace tuppence::GameProbe
