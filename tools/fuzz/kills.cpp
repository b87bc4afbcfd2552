#include "fuzz/kills.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "engine/io/prefs.h"
#include "fuzz/recovery.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/current_game.h"
#include "game/foundation/level_context.h"
#include "game/foundation/mosk_remote_config.h"
#include "game/levels/board_geometry.h"
#include "game/levels/level_files.h"
#include "game/meta/boosters/booster_popup.h"
#include "game/meta/level/debt.h"
#include "game/shop/shop_controller.h"
#include "support/temp_dir.h"

namespace tuppence::fuzz {
namespace {

using std::filesystem::path;

constexpr int kLevel = 150;  // too hard to be won by accident, which would pay
constexpr int kMoney = 1000000;
constexpr std::string_view kCoinOffer = "coins_1";
constexpr int kMostMicroseconds = 30000;

// Tells the parent that the next thing is worth dying in. The parent lets a few of these pass.
using Signal = std::function<void()>;

// Buys coins from the store and pickers with coins, and never uses one.
[[noreturn]] void Shop(Rig& game, Dice& dice, const Signal& signal) {
  game.Start();
  for (;;) {
    ReturnToBoard(game);
    game.TryTap(dice.Below(kCellCount));
    CurrentGame::SetLives(CurrentGame::kMaxLives);
    if (dice.Percent(50)) {
      ShopController::TryGettingOffer(kCoinOffer, "Shopper");
    } else {
      BoosterPopup::Show(BoosterType::CoinPicker, false);
    }
    game.Settle();
    signal();
    game.TryClick("ConfirmPurchase") || game.TryClick("Buy");
    game.RunFrames(dice.Below(60));
  }
}

[[noreturn]] void Design(Rig& game, Dice& dice, const Signal& signal) {
  game.StartEditor();
  game.Click("LevelNumber");
  game.Type(std::to_string(kLevel));
  game.TryUse("Load");
  for (;;) {
    game.Key("space");
    game.TryTap(dice.Below(kCellCount));
    signal();
    for (int saves = 0; saves < 10; ++saves) game.Key("s");
  }
}

// Returns the number of purchases so far.
int RequireBalancedBooks() {
  const auto bought = static_cast<int>(ShopController::GetAllTransactions().size());
  const int pickers =
      CurrentGame::boosterCount(BoosterType::CoinPicker) + Debt::Outstanding(Goods::CoinPickers);
  const int packs = pickers / BoosterPopup::kPackSize;
  const int income = bought * ShopController::GetOffer(kCoinOffer)->allItems.at(0).amount;
  const int outlay = packs * MoskRemoteConfig::boosterCoinPickerPrice();
  Require(pickers % BoosterPopup::kPackSize == 0, "a pack arrives whole");
  Require(CurrentGame::money() + Debt::Outstanding(Goods::Coins) == kMoney + income - outlay,
          "every payment has its goods");
  return bought + packs;
}

// The parent runs no engine meanwhile, and so has no threads to lose in the fork.
void RunAndKill(const path& folder, bool designs, Dice& dice) {
  int ends[2];
  Require(pipe(ends) == 0, "a pipe can be made");
  Dice childDice(dice.Below(INT32_MAX));
  const pid_t child = fork();
  Require(child >= 0, "a process can be started");
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const Signal signal = [&] { Require(write(ends[1], "!", 1) == 1, "the parent listens"); };
    [&]() noexcept {  // a failure ends the child here, not in its copy of the parent's code
      signal();       // opening the store is worth dying in too
      Rig game(folder);
      if (designs) game.options.content.levelsDir = folder;
      designs ? Design(game, childDice, signal) : Shop(game, childDice, signal);
    }();
  }
  close(ends[1]);
  char heard;
  for (int signals = dice.Between(1, 6); signals > 0 && read(ends[0], &heard, 1) == 1;) --signals;
  std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(kMostMicroseconds >> dice.Below(6))));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ends[0]);
  Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game runs until it is killed");
}

void Install(const path& folder) {
  const Rig game(folder);
  TutorialProgress::SetFtueDone(true);
  LevelContext::SetSelectedIndex(kLevel);
  CurrentGame::SetMoney(kMoney);
  std::filesystem::copy(LevelFiles().PathOf(kLevel), folder);
}

}  // namespace

void KillRepeatedly(std::uint32_t seed, long kills) {
  const TempDir folder;
  Dice dice(seed);
  Install(folder.path());
  int purchases = 0;
  for (long round = 0; round < kills; ++round) {
    RunAndKill(folder.path(), round % 2 == 1, dice);

    Require(exists(LevelFiles(folder.path()).PathOf(kLevel)), "the level file is still there");
    RequireSoundLevelFiles(folder.path());
    Rig game(folder.path());
    Require(LevelContext::selectedIndex() == kLevel, "the store is sound");
    game.Start();
    RequirePlayGoesOn(game);
    const int before = std::exchange(purchases, RequireBalancedBooks());
    Require(purchases >= before, "no purchase is forgotten");
  }
  Require(purchases > 0, "something was bought");

  // A save that is cut short leaves its temporary file.
  const auto cutShort = std::ranges::count(std::filesystem::directory_iterator(folder.path()), ".tmp",
                                           [](const auto& file) { return file.path().extension(); });
  fmt::print("{} kills, {} of them in the middle of a save; {} purchases\n", kills, cutShort, purchases);
}

}  // namespace tuppence::fuzz
