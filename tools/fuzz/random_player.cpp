/*
 * Draws one habit by weight for each action, carries it out on the rig, then looks at the game,
 * demands that no error was caught and notes what is in sight. Habits know nothing of each other,
 * so one can begin in the middle of what another left, such as a pointer still pressed. Most are
 * blind input, while a few lead back to the board or follow a known winning line, to reach states
 * that chance would seldom find.
 */
#include "fuzz/random_player.h"

#include <nlohmann/json.hpp>

#include "editor/board_editor.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "fuzz/recovery.h"
#include "game/board/board.h"
#include "game/foundation/level_context.h"
#include "game/widgets/popup.h"

namespace tuppence::fuzz {
namespace {

constexpr std::string_view kKeys[] = {"1",     "2",      "3",      "9",         "-",    "space",
                                      "s",     "p",      "e",      "up",        "down", "left",
                                      "right", "return", "escape", "backspace", "tab"};
constexpr std::string_view kTexts[] = {"0",           "1", "7",    "11",   "-3",   "007", "2147483647",
                                       "99999999999", " ", "../x", "1e38", "#F0F", "<b>", "é金\xff"};
constexpr Vec2i kSizes[] = {{540, 960}, {1440, 960}, {1080, 2340}, {2560, 1080}, {320, 480}, {777, 777}};
constexpr double kAbsences[] = {0, 1, 30, 1799, 3600, 86400, 40 * 86400};
constexpr double kSecondsToNextLevel = 3;

std::vector<int> WinningLine(int levelId) {
  // Parsed once, at the first call. A level without a line gives an empty one, which plays no
  // taps.
  static const auto lines = nlohmann::json::parse(ReadCheckoutFile("tests/fixtures/winning_lines.json"));
  return lines.value(std::to_string(levelId), std::vector<int>());
}

}  // namespace

void RandomPlayer::Act() {
  // Weights are relative and need not add up to 100, so a habit can be added without changing the
  // others.
  struct Habit {
    std::string_view name;
    void (RandomPlayer::*act)();
    int weight;
  };
  static constexpr Habit kHabits[] = {
      {"idle", &RandomPlayer::Idle, 50},
      {"tap piles", &RandomPlayer::TapPiles, 40},
      {"click", &RandomPlayer::ClickControl, 50},
      {"click twice", &RandomPlayer::ClickTwoControls, 10},
      {"drag", &RandomPlayer::Drag, 20},
      {"fumble", &RandomPlayer::Fumble, 15},
      {"keyboard", &RandomPlayer::UseKeyboard, 20},
      {"go away", &RandomPlayer::GoAway, 4},
      {"resize", &RandomPlayer::Resize, 2},
      {"relaunch", &RandomPlayer::Relaunch, 1},
      {"return", &RandomPlayer::Return, 10},
      {"play properly", &RandomPlayer::PlayProperly, 6},
      {"load", &RandomPlayer::LoadLevel, 3},
      {"choose a coin type", &RandomPlayer::ChooseCoinType, 12},
  };
  int roll = 0;
  for (const Habit& habit : kHabits) roll += habit.weight;
  roll = dice_.Below(roll);
  // Takes each weight off the roll until it falls below zero. A roll of 95 leaves 45 after idle
  // and 5 after the piles, so it clicks. The roll starts below the sum, so a habit is always
  // found.
  const Habit* habit = std::ranges::find_if(kHabits, [&](const Habit& h) { return (roll -= h.weight) < 0; });

  // Logged before acting, so that the log names the habit even if it throws.
  Log::Debug("[PLAYER] {}", habit->name);
  (this->*habit->act)();
  game_.Look();
  game_.RequireNoCaughtError();
  NoteSightings();
}

void RandomPlayer::NoteSightings() {
  std::vector<std::string> names = Popup::OpenNames();
  names.push_back("scene " + std::string(Scenes::activeName()));
  if (const Handle<Board> board = Board::Instance) {
    if (board->outcome() == Board::Outcome::Won) names.push_back("win");
    if (board->outcome() == Board::Outcome::Lost) names.push_back("loss");
    if (board->boosterCoinPickerActivated()) names.push_back("coin picker");
    if (board->boosterDoubleHolderActivated()) names.push_back("double holder");
    if (game_.options.content.editor) names.push_back("play-test");
  }
  // Counts arrivals, not actions: a popup that stays open over ten actions counts once, and again
  // only after it has been out of sight.
  for (const std::string& name : names) sightings_[name] += std::ranges::count(inSight_, name) == 0;
  inSight_ = std::move(names);
}

// On a pile as often as not, and otherwise anywhere, a little outside the window too.
Vec2 RandomPlayer::AnyPoint() {
  const Vec2i size = Global<Screen>().size;
  const Vec2 anywhere(dice_.Between(-10, size.x + 10), dice_.Between(-10, size.y + 10));
  // Aiming at a pile can throw or give nothing, and then the point drawn above serves.
  try {
    return dice_.Percent(50) ? game_.Aim(dice_.Below(kCellCount)).value_or(anywhere) : anywhere;
  } catch (const std::runtime_error&) {
    return anywhere;
  }
}

// Mostly up to 29 frames, but one time in twenty up to 359, so that longer waits run out too.
void RandomPlayer::Idle() { game_.RunFrames(dice_.Below(dice_.Percent(5) ? 360 : 30)); }

void RandomPlayer::TapPiles() {
  for (int taps = dice_.Between(1, 6); taps > 0; --taps) {
    if (game_.TryTap(dice_.Below(kCellCount))) game_.RunFrames(dice_.Below(10));
  }
}

void RandomPlayer::ClickControl() {
  if (const auto controls = FindReachableControls(); !controls.empty())
    game_.TryClick(dice_.Pick(controls).name);
}

// The second where it was before the first click, whatever lies there now.
void RandomPlayer::ClickTwoControls() {
  const auto controls = FindReachableControls();
  for (int clicks = 0; clicks < 2 && !controls.empty(); ++clicks) {
    const auto [name, center] = dice_.Pick(controls);
    Log::Debug("[PLAYER] click the place of {}", name);
    // Pressed by position, since TryClick would look the control up again. Press counts y from the
    // opposite edge, hence the subtraction.
    game_.Press({center.x, static_cast<float>(Global<Screen>().size.y) - center.y});
    game_.Release();
  }
}

void RandomPlayer::Drag() {
  game_.Press(AnyPoint());
  for (int moves = dice_.Below(3); moves > 0; --moves) game_.Move(AnyPoint());
  game_.Release();
}

// Half a gesture, so that other things happen in the middle of it.
void RandomPlayer::Fumble() {
  // A press may stay down until some later action releases it.
  switch (dice_.Below(4)) {
    case 0:
      return game_.Press(AnyPoint());
    case 1:
      return game_.Move(AnyPoint());
    case 2:
      return game_.Release();
    default:
      return game_.TurnWheel(static_cast<float>(dice_.Between(-20, 20)));
  }
}

void RandomPlayer::UseKeyboard() {
  const bool types = dice_.Percent(30);
  const std::string_view keys = types ? dice_.Pick(kTexts) : dice_.Pick(kKeys);
  Log::Debug("[PLAYER] {} {}", types ? "text" : "key", keys);
  types ? game_.Type(keys) : game_.Key(keys);
}

void RandomPlayer::GoAway() {
  game_.SetPaused(dice_.Percent(70));  // a device may also sleep unannounced
  game_.AdvanceClock(dice_.Pick(kAbsences));
  // Also called when no pause was announced, so the game is never left paused.
  game_.SetPaused(false);
  game_.RunFrames(1);
}

void RandomPlayer::Resize() {
  // An extreme size, down to 1 by 1, is run and looked at here, because Act looks only after an
  // ordinary size is back.
  Global<Screen>().size = {dice_.Between(1, 4000), dice_.Between(1, 4000)};
  game_.RunFrames(dice_.Below(20));
  game_.Look();
  Global<Screen>().size = dice_.Pick(kSizes);
  game_.RunFrames(1);
}

void RandomPlayer::Relaunch() {
  game_.Quit();
  // The clock moves while the game is shut, and one time in five backwards, as when a device's
  // time is set back.
  game_.AdvanceClock(dice_.Pick(kAbsences) * (dice_.Percent(20) ? -1 : 1));
  game_.Start();
}

// Or most of its time would go by in the shop.
void RandomPlayer::Return() { ReturnToBoard(game_); }

// Sometimes it stops short, and leaves the endgame to chance.
void RandomPlayer::PlayProperly() {
  ReturnToBoard(game_);
  if (!Board::Instance) return;
  // The winning line holds only from the opening position, so a board that may have been played on
  // is restarted first.
  if (game_.TryUse("Restart")) {
    game_.Wait(1);
    ReturnToBoard(game_);
  }
  const bool isPlayTest = game_.options.content.editor;
  auto line =
      WinningLine(isPlayTest ? LevelContext::selectedIndex() : Global<LevelContext>().selectedLevelIdJson);
  // A line of ten taps is cut to between none and nine, so at least the last is missing.
  if (!line.empty() && dice_.Percent(30)) line.resize(dice_.Below(static_cast<int>(line.size())));
  for (const int cell : line) {
    game_.Settle();
    // After a popup or a refused tap the rest of the line would no longer fit the board.
    if (!Popup::OpenNames().empty() || !game_.TryTap(cell)) return;
  }
  if (dice_.Percent(30)) return;
  game_.Settle();
  // On to whatever greets the next level, such as an interstitial.
  if (dice_.Percent(60) && game_.TryClick("Collect")) game_.Wait(kSecondsToNextLevel);
}

void RandomPlayer::LoadLevel() {
  // Without the editor there is nothing to load. The number has to be one of the levels copied
  // into the editor's folder.
  if (!BoardEditor::Instance || !game_.TryClick("LevelNumber")) return;
  game_.Type(std::to_string(dice_.Pick(kEditorLevels)));
  game_.TryUse("Load");
}

// A second tap with the same tool undoes the first, or opens its popup.
void RandomPlayer::ChooseCoinType() {
  if (!game_.TryClick("CoinType")) return;
  // Any control within reach, which need not be a coin type.
  ClickControl();
  const int cell = dice_.Below(kCellCount);
  for (int taps = dice_.Below(3); taps > 0; --taps) game_.TryTap(cell);
}

}  // namespace tuppence::fuzz
