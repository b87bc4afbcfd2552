#include "fuzz/recovery.h"

#include <nlohmann/json.hpp>

#include "editor/board_editor.h"
#include "editor/play_test_host.h"
#include "engine/core/global.h"
#include "engine/scene/world.h"
#include "game/board/board.h"
#include "game/debug/debug_options.h"
#include "game/debug/debug_options_panel.h"
#include "game/widgets/popup.h"

namespace tuppence::fuzz {
namespace {

constexpr int kMostScreens = 30;
constexpr int kMostAttempts = 12;
// A guided level talks for some seconds before it takes a tap.
constexpr int kAttemptsBeforeRestart = 6;
constexpr double kHour = 3600;

// The buttons that cost nothing. A rewarded advert is watched to its end.
constexpr std::string_view kWaysOut[] = {
    "CancelPurchase", "CollectAdvertReward", "ConsentYes", "NotNow", "Close", "Claim", "Collect", "GiveUp"};

[[noreturn]] void ReportDeadEnd(const Rig& game) {
  throw std::runtime_error("play cannot go on from " + game.State().dump());
}

void LeaveScreen(Rig& game, const std::vector<std::string>& popups) {
  const auto isOpen = [&popups](std::string_view name) { return std::ranges::count(popups, name) > 0; };
  if (game.TryClick("Fuse")) game.Type("3");  // its popup insists on a number
  for (const std::string_view control : kWaysOut) {
    if (game.TryClick(control)) return;
  }
  if (isOpen("InterstitialAdvert")) game.TryClick("CloseAdvert");
  if (isOpen("OOLPopup") && !game.TryClick("WatchAdvert")) game.AdvanceClock(kHour);
  game.Wait(1);
}

// The panel covers the board, and its options can turn the camera away.
void PutDeveloperToolsAway() {
  if (auto* panel = FindInScene<DebugOptionsPanel>(); panel && panel->isActive()) panel->Toggle();
  Global<DebugOptions>().ResetCameraSettings();
}

bool BoardTakesTap(Rig& game) {
  const Handle<Board> board = Board::Instance;
  if (board->boosterCoinPickerActivated()) game.TryClick("CoinPicker");
  for (int cell = 0; cell < kCellCount && board; ++cell) {
    const auto coins = board->boardCells[cell]->coins;
    if (!game.TryTap(cell)) continue;
    game.Settle();
    if (!board) return false;
    if (board->boardCells[cell]->coins != coins || board->outcome() != Board::Outcome::Playing) return true;
  }
  return false;
}

// What a tap does depends on the tool, so this starts from a clean table.
bool EditorTakesTap(Rig& game) {
  game.Key(PlayTestHost::kKey);
  game.Settle();
  if (!BoardEditor::Instance) return false;
  return game.TryUse("Restart") && game.TryTap(0) && !BoardEditor::Instance->cell(0).coins.empty();
}

}  // namespace

void ReturnToBoard(Rig& game) {
  game.Release();
  if (BoardEditor::Instance) {  // a press beside an open list closes it
    game.Press({0, 0});
    game.Release();
  }
  for (int screens = 0; screens < kMostScreens; ++screens) {
    game.Settle();
    if (game.options.content.debug && Board::Instance) PutDeveloperToolsAway();
    game.Look();
    const auto popups = Popup::OpenNames();
    if (popups.empty()) return;
    LeaveScreen(game, popups);
  }
  ReportDeadEnd(game);
}

void RequirePlayGoesOn(Rig& game) {
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
    ReturnToBoard(game);
    if (game.options.content.editor ? EditorTakesTap(game) : BoardTakesTap(game))
      return game.RequireNoCaughtError();
    if (attempt == kAttemptsBeforeRestart) game.TryClick("Restart");
    game.Wait(1);
  }
  ReportDeadEnd(game);
}

}  // namespace tuppence::fuzz
