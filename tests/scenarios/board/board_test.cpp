/*
 * Plays a level by script and reads the board back as one line of text, so that a test can compare
 * a whole position at once. Play stocks the player and loads the level, Do turns the words of a
 * script into input, and Position builds its line up from coins to runs to piles. Play has to come
 * first, because the others work on the live board that board() returns.
 */
#include "scenarios/board/board_test.h"

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/graphics/camera.h"
#include "game/board/obstacles/glass_panel.h"
#include "game/board/obstacles/tnt.h"
#include "game/board/obstacles/tunnel.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/current_game.h"
#include "game/foundation/level_context.h"

namespace tuppence {
namespace {

constexpr int kLevelWithEveryBooster = 20;

char LetterOf(CoinColor color) { return kColorLetters[static_cast<int>(color)]; }

// A shutter's state takes the place of the type mark, while the padlock and anchor letters are
// appended to either: a red coin with a closed shutter and a padlock gives "R#L".
std::string LookOf(const Coin& coin) {
  std::string look(1, LetterOf(coin.color));
  if (coin.shutter) {
    look += coin.isShutterOn ? '#' : 'o';
  } else if (coin.type != CoinType::Normal) {
    look += kTypeMarks[static_cast<int>(coin.type)];
  }
  if (coin.isLocked) look += 'L';
  if (coin.isChained) look += 'C';
  return look;
}

// Groups neighbours by their whole look, so two reds of which the upper is chained give " 1R 1RC".
// A run starts with a space, and a pile with nothing to show gives an empty string, which Position
// tests for.
std::string RunsOf(const Cell& cell) {
  std::vector<std::pair<int, std::string>> runs;
  for (const Handle<Coin> coin : cell.coins) {
    // A coin in the bin stays listed in its pile, so without this it would show in both places.
    if (coin->inBin) continue;
    if (runs.empty() || runs.back().second != LookOf(*coin)) runs.emplace_back(0, LookOf(*coin));
    ++runs.back().first;
  }
  std::string text;
  for (const auto& [count, look] : runs) text += fmt::format(" {}{}", count, look);
  return text;
}

std::string PileOf(const Cell& cell) {
  std::string text = RunsOf(cell);
  for (const Handle<GlassPanel> panel : cell.glassPanels) text += fmt::format(" glass={}", panel->index);
  if (cell.tnt) text += fmt::format(" fuse={}", cell.tnt->fuseTime());
  if (cell.tunnel) text += fmt::format(" tunnel={}", cell.tunnel->GetTunnelCoinGroupCount());
  return text;
}

}  // namespace

void BoardTest::Play(const LevelData& level) {
  TutorialProgress::SetFtueDone(true);
  LevelContext::SetSelectedIndex(kLevelWithEveryBooster);
  CurrentGame::SetLives(CurrentGame::kMaxLives);
  CurrentGame::SetMoney(100000);
  for (int type = 0; type < kBoosterTypeCount; ++type)
    CurrentGame::SetBoosterCount(static_cast<BoosterType>(type), 99);
  game.PlayLevel(level);
  game.Settle();
}

void BoardTest::Do(std::string_view script) {
  for (const std::string_view word : Split(script, ' ')) {
    const auto parts = Split(word, '@');
    const std::optional<int> cell = ParseNumber<int>(parts[0]);
    if (!cell) {
      game.Click(word);
      game.Wait(0.6);  // the buttons' own motion
    } else if (parts.size() == 1) {
      game.Tap(*cell);
    } else {
      PressCoin(*board().boardCells[*cell]->GetCoinByIndex(ParseNumber<int>(parts[1]).value()));
    }
    game.Settle();
    if (board().outcome() != Board::Outcome::Playing) game.Wait(0.5);  // the result screen opens
  }
}

void BoardTest::PressCoin(const Coin& coin) {
  const Vec2 rim = Camera::main->WorldToScreenPoint(coin.object().TransformPoint({0, -0.5f, 0}));
  // Turns the height around: on a screen 1000 high, a rim at y 300 is pressed at 700.
  game.Press({rim.x, static_cast<float>(Global<Screen>().size.y) - rim.y});
  game.Release();
}

std::string BoardTest::Position() {
  const Board& b = board();
  if (b.outcome() == Board::Outcome::Won) return "won";

  std::string text =
      fmt::format("box {}{}", b.boxes().at(BoxSlot::Main).cell->count(), LetterOf(b.boxes().colors().at(0)));
  if (b.boosterDoubleHolderActivated())
    text +=
        fmt::format(" {}{}", b.boxes().at(BoxSlot::Second).cell->count(), LetterOf(b.boxes().colors().at(1)));
  text += " |";
  for (const Handle<BufferCell> holder : b.bufferBoard->cells) {
    text += holder->isBlocked() ? " x" : holder->coins.empty() ? " -" : RunsOf(*holder);
  }
  if (b.HasCoinInBin()) text += fmt::format(" | bin {}", b.bufferBoard->trashCan->count());
  for (const Handle<Cell> cell : b.boardCells) {
    // A pile whose last coins went into the bin is left out, along with its glass and tunnel.
    if (!RunsOf(*cell).empty()) text += fmt::format(" | {}:{}", cell->index, PileOf(*cell));
  }
  if (b.outcome() == Board::Outcome::Lost) text += fmt::format(" | lost {}", NameOf(b.lossReason()));
  return text;
}

}  // namespace tuppence
