#include "fuzz/kills.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/io/prefs.h"
#include "fuzz/recovery.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/booster_kind.h"
#include "game/foundation/current_game.h"
#include "game/foundation/game_config.h"
#include "game/foundation/level_context.h"
#include "game/foundation/mosk_remote_config.h"
#include "game/levels/board_geometry.h"
#include "game/levels/level_files.h"
#include "game/meta/boosters/booster_popup.h"
#include "game/meta/level/debt.h"
#include "game/meta/level/level.h"
#include "game/meta/lives/life.h"
#include "game/meta/result/reward_dial.h"
#include "game/shop/shop_controller.h"
#include "support/small_level.h"
#include "support/temp_dir.h"

namespace tuppence::fuzz {
namespace {

using std::filesystem::path;

constexpr int kLevel = 150;  // too hard to be won by accident, which would pay
constexpr int kMoney = 1000000;
constexpr std::string_view kCoinOffer = "coins_1";
constexpr std::string_view kAdvertOffer = "advert_coins";
constexpr int kMostMicroseconds = 30000;

// Tells the parent that the next thing is worth dying in. The parent lets a few of these pass.
using Signal = std::function<void()>;
// Tells the parent, before a credit changes hands, what the purse holds and what is about to happen.
using Announce = std::function<void(const std::string& record)>;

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

// What the player holds, with what is owed to them. Read after a launch, which pays what is owed.
struct Purse {
  int money = 0;
  int lives = 0;
  std::array<int, kBoosterTypeCount> boosters{};

  static Purse Read() {
    Purse purse{CurrentGame::money() + Debt::Outstanding(Goods::Coins),
                std::min(CurrentGame::lives() + Debt::Outstanding(Goods::Lives), CurrentGame::kMaxLives)};
    for (int i = 0; i < kBoosterTypeCount; ++i) {
      const auto type = static_cast<BoosterType>(i);
      purse.boosters[i] = CurrentGame::boosterCount(type) + Debt::Outstanding(GoodsOf(type));
    }
    return purse;
  }
  std::string Text() const {
    return fmt::format("{} {} {} {} {}", money, lives, boosters[0], boosters[1], boosters[2]);
  }
  static Purse Parse(std::string_view text) {
    Purse purse;
    std::istringstream words{std::string(text)};
    words >> purse.money >> purse.lives >> purse.boosters[0] >> purse.boosters[1] >> purse.boosters[2];
    return purse;
  }
  bool operator==(const Purse&) const = default;
};

// Each screen that holds a credit, and what it pays or charges.
enum class Credit { WinReward, WinAdvert, KeepPlaying, Refill, LifeAdvert, BoosterPack, ShopAdvert };
constexpr int kCreditCount = 7;
constexpr const char* kCreditNames[] = {"win reward",  "win advert",   "keep playing", "refill",
                                        "life advert", "booster pack", "shop advert"};
constexpr double kAdvertSeconds = 5.5;
constexpr int kPlayerLevel = 30;  // past the gifts, and with the reward dial

LevelData OneBox() { return SmallLevel("R", {{0, "15R"}}); }
LevelData OverflowingHolders() {
  return SmallLevel("R", {{0, "5B"}, {1, "5G"}, {2, "5Y"}, {3, "5P"}, {4, "5O"}, {5, "15R"}});
}

void WatchAdvert(Rig& game, std::string_view button, const Signal& signal) {
  game.TryClick(button);
  for (int frames = 0; frames < kAdvertSeconds * 60; frames += 30) {
    game.RunFrames(30);
    signal();
  }
  game.TryClick("CollectAdvertReward");
}

// Goes to a screen that holds a credit, announces it, and takes the credit.
[[noreturn]] void PlayForCredits(Rig& game, Dice& dice, const Signal& signal, const Announce& announce) {
  game.Start();
  const auto credit = static_cast<Credit>(dice.Below(kCreditCount));
  TutorialProgress::SetFtueDone(true);
  LevelContext::SetSelectedIndex(kPlayerLevel);
  CurrentGame::SetMoney(kMoney);
  CurrentGame::SetInfiniteLives(0);
  const bool outOfLives = credit == Credit::Refill || credit == Credit::LifeAdvert;
  CurrentGame::SetLives(outOfLives ? 0 : CurrentGame::kMaxLives);
  // A timer is running, so that no life comes back unbought.
  if (outOfLives) Life::SetLastLifeSpentTime(Level::GetLocalTimeAsLong());
  const bool wins = credit == Credit::WinReward || credit == Credit::WinAdvert;
  game.PlayLevel(wins ? OneBox() : OverflowingHolders());
  game.Settle();
  // A win is the player's from the moment its screen opens, so it is measured from before the tap.
  const Purse before = Purse::Read();
  if (wins) game.TryTap(0);
  if (credit == Credit::KeepPlaying) {
    for (int cell = 0; cell < 5; ++cell) {
      game.TryTap(cell);
      game.RunFrames(12);
    }
  }
  game.Settle();
  const int type = dice.Below(kBoosterTypeCount);
  if (credit == Credit::BoosterPack) {
    BoosterPopup::Show(static_cast<BoosterType>(type), false);
    game.Settle();
  }

  announce(fmt::format("{} {} {}", static_cast<int>(credit), type, (wins ? before : Purse::Read()).Text()));
  // A while on the screen first, which holds the credit until it is taken.
  for (int waits = dice.Below(4); waits > 0; --waits) {
    game.RunFrames(15);
    signal();
  }
  switch (credit) {
    case Credit::WinReward:
      game.TryClick("Collect");
      break;
    case Credit::WinAdvert:
    case Credit::LifeAdvert:
      WatchAdvert(game, "WatchAdvert", signal);
      break;
    case Credit::KeepPlaying:
      game.TryClick("KeepPlaying");
      break;
    case Credit::Refill:
      game.TryClick("Refill");
      break;
    case Credit::BoosterPack:
      game.TryClick("Buy");
      break;
    case Credit::ShopAdvert:
      ShopController::TryGettingOffer(kAdvertOffer, "Player");
      WatchAdvert(game, "", signal);
      break;
  }
  for (;;) {
    game.RunFrames(dice.Between(1, 15));
    signal();
  }
}

// What the purse may hold after a kill during the announced credit: what it held, or that and the credit,
// except that what was won before the kill is never lost.
void RequireCreditKept(std::string_view record, const Purse& after) {
  std::istringstream words{std::string(record)};
  int kind = 0;
  int type = 0;
  words >> kind >> type;
  std::string rest;
  std::getline(words, rest);
  const Purse before = Purse::Parse(rest);
  const auto credit = static_cast<Credit>(kind);

  std::vector<Purse> allowed;
  const auto with = [&before](auto change) {
    Purse purse = before;
    change(purse);
    return purse;
  };
  const int reward = MoskRemoteConfig::coinPerLevel();
  switch (credit) {
    case Credit::WinReward:
      allowed = {with([&](Purse& p) { p.money += reward; })};
      break;
    case Credit::WinAdvert:
      allowed = {with([&](Purse& p) { p.money += reward; })};
      for (const RewardDial::Zone& zone : RewardDial::kZones) {
        allowed.push_back(
            with([&](Purse& p) { p.money += static_cast<int>(static_cast<double>(zone.factor) * reward); }));
      }
      break;
    case Credit::KeepPlaying: {
      // The loss costs its life at the next start, kept playing or not.
      const Purse charged = with([](Purse& p) { --p.lives; });
      allowed = {charged, charged};
      allowed[1].money -= MoskRemoteConfig::keepPlayingPrice();
      break;
    }
    case Credit::Refill:
      allowed = {before, with([](Purse& p) {
                   p.money -= gameConfig().lifeCost;
                   p.lives = CurrentGame::kMaxLives;
                 })};
      break;
    case Credit::LifeAdvert:
      allowed = {before, with([](Purse& p) { ++p.lives; })};
      break;
    case Credit::BoosterPack:
      allowed = {before, with([&](Purse& p) {
                   p.money -= BoosterKind::Of(static_cast<BoosterType>(type)).price();
                   p.boosters[type] += BoosterPopup::kPackSize;
                 })};
      break;
    case Credit::ShopAdvert:
      allowed = {before, with([](Purse& p) {
                   p.money += ShopController::GetOffer(kAdvertOffer)->allItems.at(0).amount;
                 })};
      break;
  }
  Require(std::ranges::count(allowed, after) > 0,
          fmt::format("a kill during the {} leaves a purse of {}, where it held {} before",
                      kCreditNames[kind], after.Text(), before.Text()));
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

enum class Role { Shopper, Designer, Player };

// The parent runs no engine meanwhile, and so has no threads to lose in the fork. Returns the child's last
// announcement before the kill, if there was one.
std::optional<std::string> RunAndKill(const path& folder, Role role, Dice& dice) {
  int ends[2];
  Require(pipe(ends) == 0, "a pipe can be made");
  Dice childDice(dice.Below(INT32_MAX));
  const pid_t child = fork();
  Require(child >= 0, "a process can be started");
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto say = [&](const std::string& line) {
      Require(write(ends[1], line.data(), line.size()) == std::ssize(line), "the parent listens");
    };
    const Signal signal = [&] { say("!\n"); };
    const Announce announce = [&](const std::string& record) { say("T " + record + "\n"); };
    [&]() noexcept {  // a failure ends the child here, not in its copy of the parent's code
      signal();       // opening the store is worth dying in too
      Rig game(folder);
      if (role == Role::Designer) game.options.content.levelsDir = folder;
      if (role == Role::Designer) Design(game, childDice, signal);
      if (role == Role::Shopper) Shop(game, childDice, signal);
      PlayForCredits(game, childDice, signal, announce);
    }();
  }
  close(ends[1]);
  // The player is mostly killed once its credit is under way.
  const bool awaitsCredit = role == Role::Player && dice.Percent(90);
  std::optional<std::string> announced;
  std::string line;
  char heard;
  for (int signals = dice.Between(awaitsCredit ? 0 : 1, 6); read(ends[0], &heard, 1) == 1;) {
    if (heard != '\n') {
      line += heard;
      continue;
    }
    if (line.starts_with("T ")) announced = line.substr(2);
    line.clear();
    if ((announced || !awaitsCredit) && --signals < 0) break;
  }
  std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(kMostMicroseconds >> dice.Below(6))));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ends[0]);
  Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game runs until it is killed");
  return announced;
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
  const TempDir playerFolder;  // its credits would upset the shopper's books
  Dice dice(seed);
  Install(folder.path());
  int purchases = 0;
  std::array<int, kCreditCount> creditKills{};
  for (long round = 0; round < kills; ++round) {
    const auto role = static_cast<Role>(round % 3);
    if (role == Role::Player) {
      const auto announced = RunAndKill(playerFolder.path(), role, dice);
      Rig game(playerFolder.path());
      game.Start();
      game.Settle();
      if (announced) {
        RequireCreditKept(*announced, Purse::Read());
        ++creditKills[std::stoi(*announced)];
      }
      RequirePlayGoesOn(game);
      continue;
    }
    RunAndKill(folder.path(), role, dice);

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
  for (int kind = 0; kind < kCreditCount; ++kind)
    fmt::print("{:>5} during the {}\n", creditKills[kind], kCreditNames[kind]);
}

}  // namespace tuppence::fuzz
