/*
 * Plays generated boards in the running game and has the watch look after each frame and each
 * input. A launch gets a fresh folder, rig and watch and serves up to 25 boards, while each board
 * has its own dice. For a board, the player loads it, furnishes money, lives and boosters, loads
 * it again and draws up to a hundred random actions. Actions go through small helpers that look
 * straight after acting, because the fingerprint of the last sighting tells whether a tap changed
 * anything. Enough taps in a row without a change lead to a probe for a dead board.
 */
#include "fuzz/pairings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>

#include "driver/game_probe.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/screen.h"
#include "engine/graphics/camera.h"
#include "engine/io/prefs.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer.h"
#include "fuzz/board_watch.h"
#include "fuzz/pairing_boards.h"
#include "fuzz/recovery.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/booster_kind.h"
#include "game/foundation/current_game.h"
#include "game/foundation/level_context.h"
#include "game/levels/level_writer.h"
#include "game/meta/boosters/booster_popup.h"
#include "game/meta/level/level.h"
#include "game/meta/lives/ool_popup.h"
#include "game/meta/result/result_popup.h"
#include "game/widgets/pause.h"
#include "game/widgets/popup.h"
#include "support/temp_dir.h"

namespace tuppence::fuzz {
namespace {

constexpr int kStepsPerBoard = 100;
constexpr int kBoardsPerLaunch = 25;
// Bounds each wait for the game, so that one that never comes to rest cannot hang the run. At 60
// frames a second it is 15 seconds.
constexpr int kMostSettlingFrames = 900;
// Past the boosters' gifts, where every booster can be used.
constexpr int kLevel = 30;
constexpr int kPurses[] = {0, 400, 5000};
constexpr double kAdvertSeconds = 6;
constexpr int kStillTapsBeforeProbe = 6;
// Indexed by BoosterType, so the order has to follow that enum.
constexpr std::string_view kBoosterControls[] = {"ExtraBuffer", "DoubleHolder", "CoinPicker"};
constexpr std::string_view kResultChoices[] = {"Collect", "WatchAdvert",         "GiveUp", "KeepPlaying",
                                               "Restart", "CollectAdvertReward", "Close"};
constexpr std::string_view kOutOfLivesChoices[] = {"Refill", "WatchAdvert", "Close", "CollectAdvertReward"};

// One tally runs through all launches. Looks, wins and losses are counted by the watch, which
// lasts for one launch, and are summed separately.
struct Tally {
  long boards = 0;
  long actions = 0;
  long taps = 0;
  long probes = 0;
};

// What a tap can change; a refused tap changes none of it.
std::string Fingerprint(const Sighting& sighting) {
  // Prints are compared only for equality, as whole strings, so a field added here makes one more
  // kind of change count as progress.
  std::string print = fmt::format("{} {} {} {} {}|", static_cast<int>(sighting.outcome), sighting.holders,
                                  sighting.blockedHolders, sighting.tunnelCoins, sighting.doubleHolder);
  for (const auto& [coin, seen] : sighting.coins) {
    print += fmt::format("{:x}:{}{}{}{}{} ", coin, static_cast<int>(seen.place), seen.cell, seen.position,
                         static_cast<int>(seen.type), seen.heldFast);
  }
  return print;
}

// Prefs last for the whole launch, so a gift claimed on an earlier board would otherwise stay
// claimed. One key is built from the kind's name, the other from its id.
void ForgetGift(BoosterType type) {
  const BoosterKind& kind = BoosterKind::Of(type);
  Prefs::DeleteKey(fmt::format("booster_{}_claimed", kind.name));
  Prefs::DeleteKey(fmt::format("VideoTutorial_{}", kind.id));
}

// Made for one board and then dropped, so the count of still taps and the known board start fresh.
// The rig, watch, dice and tally are borrowed and must outlive it.
class PairingPlayer {
 public:
  PairingPlayer(Rig& game, BoardWatch& watch, Dice& dice, Tally& tally)
      : game_(game), watch_(watch), dice_(dice), tally_(tally) {}

  void Play(const Pairing& pairing) {
    pairing_ = pairing;
    const LevelData level = MakeBoard(pairing, dice_);
    Log::Debug("[PLAYER] board {}", WriteLevel(level));
    // The last attempt is settled on the state in which it was played, before the new state is stored.
    game_.PlayLevel(level);
    watch_.Look();
    Furnish();
    // Furnish has just set money, lives and boosters directly, so this comes after it and before
    // the next look.
    watch_.AcceptCredits();
    game_.PlayLevel(level);
    watch_.Look();
    // Read only now, since Furnish may have chosen a booster's unlock level. FollowBoard takes any
    // other index to mean that this board is over.
    level_ = LevelContext::selectedIndex();
    ++tally_.boards;
    for (int step = 0; step < kStepsPerBoard && FollowBoard(); ++step) Act();
    if (FollowBoard()) Finish();
  }

 private:
  // Only compares, without waiting as FollowBoard does, so it turns false as soon as a restart
  // replaces the board.
  bool OnSameBoard() const { return board_ && Board::Instance && board_ == Board::Instance; }

  // Into the next attempt at the same level, after a restart; false once the level has moved on.
  bool FollowBoard() {
    // Between two attempts there may be no board for a while.
    for (int frames = 0; frames < kMostSettlingFrames && !Board::Instance; ++frames) Frames(1);
    if (!Board::Instance || LevelContext::selectedIndex() != level_) return false;
    if (!OnSameBoard()) {
      board_ = Board::Instance;
      // Taps without effect on the old board say nothing about the new one.
      stillTaps_ = 0;
    }
    return true;
  }
  bool Has(PlayPopup popup) const { return pairing_.popup == popup; }

  void Furnish() {
    TutorialProgress::SetFtueDone(true);
    LevelContext::SetSelectedIndex(kLevel);
    CurrentGame::SetMoney(dice_.Pick(kPurses));
    CurrentGame::SetLives(Has(PlayPopup::OutOfLives) ? dice_.Below(2) : CurrentGame::kMaxLives);
    // Written for every pairing, since the 0 also clears what an earlier board of the launch left
    // behind. One in five of the out-of-lives and result pairings gets 3600 instead.
    CurrentGame::SetInfiniteLives(
        (Has(PlayPopup::OutOfLives) || Has(PlayPopup::Result)) && dice_.Percent(20) ? 3600 : 0);
    for (int type = 0; type < kBoosterTypeCount; ++type)
      CurrentGame::SetBoosterCount(static_cast<BoosterType>(type), dice_.Below(2));
    if (pairing_.booster) {
      // Replaces the 0 or 1 drawn above, so the paired booster is either out of stock or can be
      // used twice.
      CurrentGame::SetBoosterCount(*pairing_.booster, dice_.Pick(std::array{0, 2}));
      // The level that unlocks the booster, with its gift still to come.
      if (dice_.Percent(30)) {
        // In the order of BoosterType: the booster with value 1 starts at level 9 instead of 30.
        constexpr int kUnlockLevels[] = {7, 9, 13};
        LevelContext::SetSelectedIndex(kUnlockLevels[static_cast<int>(*pairing_.booster)]);
        ForgetGift(*pairing_.booster);
      }
    }
  }

  void Frames(int count) {
    // One frame at a time, or the watch would see only the last of them.
    for (int i = 0; i < count; ++i) {
      game_.RunFrames(1);
      watch_.Look();
    }
  }

  void Settle() {
    // Also returns when the frames run out, so callers that need a quiet board still ask IsQuiet.
    for (int frames = 0; frames < kMostSettlingFrames && !GameProbe::IsSettled(); ++frames) Frames(1);
  }

  bool Click(std::string_view control) {
    // A control that cannot be clicked gives false, which most actions ignore: a refused click is
    // just a wasted one.
    const bool clicked = game_.TryClick(control);
    watch_.Look();
    return clicked;
  }

  bool Tap(int cell) {
    const bool tapped = game_.TryTap(cell);
    watch_.Look();
    tally_.taps += tapped;
    return tapped;
  }

  // A coin that the picker may take lies inside a pile, where a tap at the pile's middle would miss it.
  bool TapCoin(const Coin& coin) {
    const Vec2 point = Camera::main->WorldToScreenPoint(coin.object().Get<Collider>()->bounds().center());
    // Another coin may cover this one's middle, and the press would then go to that coin.
    if (board_->CoinAtScreenPoint(point) != &coin) return false;
    // Press counts y from the opposite edge: in a window 960 high, a point at 200 is pressed at
    // 760.
    game_.Press({point.x, static_cast<float>(Global<Screen>().size.y) - point.y});
    game_.Release();
    watch_.Look();
    ++tally_.taps;
    return true;
  }

  // A popup or a pause can swallow taps on a board that is otherwise playable, so stillness is
  // judged only without them.
  bool IsQuiet() const { return GameProbe::IsSettled() && Popup::OpenNames().empty() && !IsPlayPaused(); }

  void Act() {
    ++tally_.actions;
    // Each bound is a running total: 25 rolls in 100 are greedy taps, the next 10 random ones, and
    // the last three, 97 to 99, click anything.
    const int roll = dice_.Below(100);
    if (roll < 25) return GreedyTap();
    if (roll < 35) return RandomTap();
    if (roll < 43) return QuickTaps();
    if (roll < 50) return Frames(dice_.Between(1, 20));
    if (roll < 58) return Settle();
    if (roll < 70) return UseBooster();
    if (roll < 84) return OpenPopup();
    if (roll < 94) return PlayOut();
    if (roll < 97) return (void)Click("Restart");
    ClickAnything();
  }

  // The top of a pile that goes to the box, or else any pile.
  void GreedyTap() {
    if (!FollowBoard()) return;
    const Board& board = *board_;
    std::vector<int> wanted;
    for (const Handle<Cell>& cell : board.boardCells) {
      const Coin* top = cell->topCoin();
      // Only the first box counts, and its colour may be read only if there is a box at all.
      if (top && !board.boxes().colors().empty() && top->color == board.boxes().colors().front())
        wanted.push_back(cell->index);
    }
    if (wanted.empty()) return RandomTap();
    const std::string before = Fingerprint(watch_.last());
    Tap(dice_.Pick(wanted));
    Settle();
    NoteStillness(before);
  }

  // Every pile in turn until the board ends, wins, loses or takes no tap.
  void PlayOut() {
    // FollowBoard has to come before the outcome, because it makes board_ valid after a restart.
    for (int taps = 0;
         taps < 60 && FollowBoard() && IsQuiet() && board_->outcome() == Board::Outcome::Playing; ++taps) {
      dice_.Percent(60) ? GreedyTap() : RandomTap();
    }
  }

  void RandomTap() {
    const std::string before = Fingerprint(watch_.last());
    // Asked before the tap: while things still move, a change could come from an earlier action.
    // Such a tap is neither waited for nor counted, and the next action meets the board in motion.
    const bool quiet = IsQuiet();
    Tap(dice_.Below(kCellCount));
    if (quiet) {
      Settle();
      NoteStillness(before);
    }
  }

  void QuickTaps() {
    // Nothing settles here on purpose: with 0 to 5 frames between taps, each can land while the
    // coins of the last still fly.
    for (int taps = dice_.Between(2, 4); taps > 0; --taps) {
      Tap(dice_.Below(kCellCount));
      Frames(dice_.Below(6));
      if (dice_.Percent(25)) Click(dice_.Pick(kBoosterControls));
      if (dice_.Percent(10)) Click("Restart");
    }
  }

  void UseBooster() {
    // The remaining fifth draws from all three, so it can hit the paired booster as well.
    const std::string_view control = pairing_.booster && dice_.Percent(80)
                                         ? kBoosterControls[static_cast<int>(*pairing_.booster)]
                                         : dice_.Pick(kBoosterControls);
    Click(control);
    Frames(dice_.Below(10));
    if (BoosterPopup::isOpen()) {
      Settle();
      // Makes 35 in 100 Buy, 35 Claim and 30 Close. A button that this popup lacks is a refused
      // click.
      Click(dice_.Percent(70) ? (dice_.Percent(50) ? "Buy" : "Claim") : "Close");
      Settle();
    }
    if (FollowBoard() && board_->boosterCoinPickerActivated() && !board_->coinsToScale().empty()) {
      // Mostly a coin that the armed picker lists, and otherwise a tap anywhere, to see how the
      // picker takes it.
      if (dice_.Percent(85)) {
        if (const Handle<Coin> coin = dice_.Pick(board_->coinsToScale()); coin) TapCoin(*coin);
      } else {
        RandomTap();
      }
      Frames(dice_.Below(30));
    }
  }

  void OpenPopup() {
    // An end screen that is already open is answered first, whatever popup the pairing asks for.
    if (ResultPopup::isOpen() || OOLPopup::activePopup) return AnswerEnd();
    switch (pairing_.popup.value_or(dice_.Pick(std::array{PlayPopup::Pause, PlayPopup::Shop}))) {
      case PlayPopup::Pause:
        Click("Settings");
        Frames(dice_.Below(40));
        Click("Close");
        return;
      case PlayPopup::Shop:
        Click("Shop");
        Frames(dice_.Below(40));
        if (dice_.Percent(40)) ClickAnything();
        Frames(dice_.Below(20));
        Click(dice_.Percent(50) ? "ConfirmPurchase" : "CancelPurchase");
        Click("Close");
        return;
      // The result, keep-playing and out-of-lives popups are reached by playing on, not by a
      // button.
      default:
        return PlayToTheEnd();
    }
  }

  // Greedy for a win, or into the holders for a loss, and then a choice on the result screen.
  void PlayToTheEnd() {
    // Random taps without settling fill the holders quickly. Pairings that need a loss always play
    // this way, others in 40 of 100 cases.
    const bool wantsLoss = Has(PlayPopup::KeepPlaying) || Has(PlayPopup::OutOfLives) || dice_.Percent(40);
    for (int taps = 0; taps < 20 && FollowBoard() && board_->outcome() == Board::Outcome::Playing; ++taps) {
      if (wantsLoss) {
        Tap(dice_.Below(kCellCount));
      } else {
        GreedyTap();
      }
      Frames(dice_.Below(8));
      if (dice_.Percent(15)) Click(dice_.Percent(50) ? "Restart" : dice_.Pick(kBoosterControls));
    }
    // In the other 30 of 100 cases the answer comes while the board or the popup may still be
    // moving.
    if (dice_.Percent(70)) Settle();
    AnswerEnd();
  }

  void AnswerEnd() {
    // With both popups open, the result popup is the one answered.
    const bool outOfLives = OOLPopup::activePopup && !ResultPopup::isOpen();
    const std::string_view choice = outOfLives ? dice_.Pick(kOutOfLivesChoices)
                                    : Has(PlayPopup::KeepPlaying) && dice_.Percent(60)
                                        ? "KeepPlaying"
                                        : dice_.Pick(kResultChoices);
    // Only an advert that really started is sat through, for 6 * 60 = 360 frames, before its
    // reward is collected.
    if (Click(choice) && choice == "WatchAdvert") {
      Frames(static_cast<int>(kAdvertSeconds * 60));
      Click("CollectAdvertReward");
    }
    Frames(dice_.Below(30));
  }

  void ClickAnything() {
    const auto controls = FindReachableControls();
    if (controls.empty()) return;
    const std::string name = dice_.Pick(controls).name;
    // Not the developer's tools, nor what leaves the game scene.
    if (name == "Quit") return;
    Click(name);
  }

  // A tap that changed nothing on a quiet board; enough of them in a row, and every pile is tried.
  void NoteStillness(const std::string& before) {
    if (!OnSameBoard() || !IsQuiet() || board_->outcome() != Board::Outcome::Playing) {
      stillTaps_ = 0;
      return;
    }
    // The sixth still tap in a row starts a probe. The probe sets the count back to zero, so the
    // next needs six more.
    stillTaps_ = Fingerprint(watch_.last()) == before ? stillTaps_ + 1 : 0;
    if (stillTaps_ >= kStillTapsBeforeProbe) ProbeForDeadBoard();
  }

  void ProbeForDeadBoard() {
    // Taps each pile that has coins and gives up at the first sign of life. A dead board is
    // reported only if no tap changed anything and the picker finds no coin either.
    ++tally_.probes;
    stillTaps_ = 0;
    // The armed picker takes only what it lists, and its button ignores clicks while it unfolds.
    for (int tries = 0;
         tries < 5 && (board_->boosterCoinPickerActivated() || Level::Instance->boosterButtonsUpdating());
         ++tries) {
      // Clicking the button again puts the armed picker away. Five tries of 30 frames are the
      // limit.
      if (!Level::Instance->boosterButtonsUpdating()) Click("CoinPicker");
      Frames(30);
    }
    if (!OnSameBoard() || !IsQuiet()) return;
    for (int cell = 0; cell < kCellCount; ++cell) {
      const std::string before = Fingerprint(watch_.last());
      // A pile that cannot be tapped proves nothing, so the probe ends without a verdict. Empty
      // cells are skipped.
      if (!board_->boardCells[cell]->coins.empty() && !Tap(cell)) return;  // out of reach
      Settle();
      if (!OnSameBoard() || Fingerprint(watch_.last()) != before || !IsQuiet()) return;
    }
    // The double holder would open the next box, which may still take from the holders or through the picker,
    // so only a board without one, or on which it is in use, can be judged dead.
    Board& board = *board_;
    if (board.boxes().hasSecondBox() && !board.boosterDoubleHolderActivated()) return;
    // The coin picker can still reach what no tap can.
    board.ArmCoinPicker();
    const bool pickable = !board.coinsToScale().empty();
    board.DisarmCoinPicker();
    if (!pickable)
      watch_.ReportDeadBoard(fmt::format("taps {}, paused {}: {}", board.userInteractionEnabled(),
                                         IsPlayPaused(), game_.State().dump()));
  }

  // A win is collected, so that its reward can be counted; anything else is left as it is.
  void Finish() {
    Settle();
    if (ResultPopup::isOpen() && board_->outcome() == Board::Outcome::Won) Click("Collect");
    // Gives a collected win time to leave the board, and ends early once it has.
    for (int frames = 0; frames < 300 && OnSameBoard(); ++frames) Frames(1);
  }

  Rig& game_;
  BoardWatch& watch_;
  Dice& dice_;
  Tally& tally_;
  Pairing pairing_;
  // Set only by FollowBoard, which must therefore have returned true before this is used.
  Handle<Board> board_;
  int level_ = 0;
  int stillTaps_ = 0;
};

}  // namespace

void PlayPairings(std::uint32_t seed, long boards, std::string_view options) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<Pairing> pairings = AllPairings();
  Tally tally;
  long looks = 0;
  long won = 0;
  long lost = 0;
  long from = 0;
  // The last number wins: "50 75" starts at board 75. Words that are not numbers leave the start
  // as it is.
  for (const std::string_view word : Split(options, ' ')) from = ParseNumber<long>(word).value_or(from);
  // From board 50, 60 boards make launches at 50, 75 and 100, the last with ten boards.
  for (long first = from; first < from + boards; first += kBoardsPerLaunch) {
    // Declared before the rig, so that the folder is removed only after the rig is gone.
    const TempDir folder;
    Rig game(folder.path(), seed);
    BoardWatch watch(game);
    for (const std::string_view name : Split(options, ' ')) watch.SwitchOff(name);
    game.Start();
    for (long board = first; board < std::min(from + boards, first + kBoardsPerLaunch); ++board) {
      // Numbers past the end of the list wrap round to the same pairings, with other dice.
      const Pairing& pairing = pairings[board % pairings.size()];
      // Flushed before the board is played, so that the last line names the board if the run
      // breaks off.
      std::cout << fmt::format("seed {} board {}: {}", seed, board, pairing.name()) << std::endl;
      // The seed fills the upper 32 bits and the board the lower ones, so a board's draws do not
      // depend on how many the boards before it made.
      Dice dice(std::uint64_t{seed} << 32 | static_cast<std::uint64_t>(board));
      PairingPlayer(game, watch, dice, tally).Play(pairing);
    }
    game.Quit();
    looks += watch.looks();
    won += watch.wins();
    lost += watch.losses();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  fmt::print(
      "{} boards of {} pairings, {} actions, {} taps, {} looks, {} won, {} lost, {} dead-board probes, "
      "{:.0f} s\n",
      tally.boards, pairings.size(), tally.actions, tally.taps, looks, won, lost, tally.probes, seconds);
}

}  // namespace tuppence::fuzz
