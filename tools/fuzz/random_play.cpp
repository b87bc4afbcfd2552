/*
 * Makes one installation per seed, with stored progress or as an editor, and lets a random player
 * act in it for four spells. The stock is checked after each action, and after each spell the game
 * must still let play go on. Caught errors and the editor's level files are checked once the game
 * has quit.
 */
#include "fuzz/random_play.h"

#include <fmt/format.h>

#include <iostream>

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "fuzz/random_player.h"
#include "fuzz/recovery.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/current_game.h"
#include "game/foundation/level_context.h"
#include "game/levels/level_files.h"
#include "support/temp_dir.h"

namespace tuppence::fuzz {
namespace {

constexpr int kSpells = 4;
constexpr long kFramesPerSpell = 1500;

// A new player, the boosters' gifts, the second guided level, the first adverts, and the end of the order.
constexpr int kNotableLevels[] = {1, 1, 6, 7, 9, 10, 11, 13, 28, 29, 30, 200, 1000};
constexpr int kPurses[] = {0, 100, 300, 5000, 100000};

void StoreAnyProgress(Dice& dice) {
  const int level = dice.Percent(50) ? dice.Pick(kNotableLevels) : dice.Between(2, 200);
  // Nothing is stored, so the game starts as for a new player.
  if (level == 1) return;
  LevelContext::SetSelectedIndex(level);
  TutorialProgress::SetFtueDone(true);
  CurrentGame::SetMoney(dice.Pick(kPurses));
  CurrentGame::SetLives(dice.Below(CurrentGame::kMaxLives + 1));
  for (int type = 0; type < kBoosterTypeCount; ++type)
    CurrentGame::SetBoosterCount(static_cast<BoosterType>(type), dice.Percent(50) ? 0 : 9);
}

void FurnishEditor(Rig& game, const std::filesystem::path& folder) {
  game.options.content.editor = true;
  game.options.content.levelsDir = folder;
  // The editor works on copies in the temporary folder, not on the checkout's level files.
  for (const int number : RandomPlayer::kEditorLevels)
    std::filesystem::copy(LevelFiles().PathOf(number), folder);
}

void RequirePossibleStock() {
  Require(CurrentGame::money() >= 0, "nothing is bought on credit");
  for (int type = 0; type < kBoosterTypeCount; ++type)
    Require(CurrentGame::boosterCount(static_cast<BoosterType>(type)) >= 0,
            "only boosters in stock are used");
}

long PlayInstallation(std::uint32_t seed, RandomPlayer::Sightings& sightings) {
  const TempDir folder;
  Rig game(folder.path(), seed);
  Dice dice(seed);
  // Seeds 0, 4 and 8 are editors. Every third seed has debug on, so seed 12 is both. The options
  // are set before Start.
  seed % 4 == 0 ? FurnishEditor(game, folder.path()) : StoreAnyProgress(dice);
  game.options.content.debug = seed % 3 == 0;
  game.Start();

  RandomPlayer player(game, dice, sightings);
  for (int spell = 0; spell < kSpells; ++spell) {
    // The end is fixed when the spell begins, and an action under way may run past it.
    for (const long end = game.framesRun() + kFramesPerSpell; game.framesRun() < end;) {
      player.Act();
      RequirePossibleStock();
    }
    RequirePlayGoesOn(game);
  }
  game.Quit();
  game.RequireNoCaughtError();
  if (game.options.content.editor) RequireSoundLevelFiles(folder.path());
  return game.framesRun();
}

}  // namespace

void PlayAtRandom(std::uint32_t firstSeed, long frames) {
  RandomPlayer::Sightings sightings;
  long played = 0;
  // An installation is always finished: four spells make at least 6000 frames, even if only 5000
  // were asked for.
  for (std::uint32_t seed = firstSeed; played < frames; ++seed) {
    std::cout << "seed " << seed << " after " << played << " frames" << std::endl;
    played += PlayInstallation(seed, sightings);
  }
  for (const auto& [name, count] : sightings) fmt::print("{:>7} {}\n", count, name);
  fmt::print("{} frames\n", played);
}

}  // namespace tuppence::fuzz
