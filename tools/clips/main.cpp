/*
 * Films three short clips, one for each booster, and writes them as WebP files into the folder
 * given. Each film sets up a small level in a Take, presses the booster's button and then a pile
 * or a coin, with waits that set the pace of the clip. Finish must come last, as it writes the
 * file.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "clips/take.h"
#include "support/small_level.h"

namespace tuppence {
namespace {

// Every holder is taken and the red coins are covered: the new holder makes room.
void FilmExtraBuffer(const std::filesystem::path& path) {
  const SmallLevel level("RB", {{1, "5R 4P 5K 5G"}, {3, "3B 5R 5O"}, {4, "5R 4B 5P 5Y"}});
  // These four taps fill the holders before the first picture is taken, so the clip opens on the
  // full state.
  Take take(BoosterType::ExtraBuffer, level, {4, 4, 1, 1});
  take.PressBooster();
  take.Wait(0.5);
  take.TapPile(3);
  take.Wait(0.3);
  take.Finish(path);
}

void FilmDoubleHolder(const std::filesystem::path& path) {
  Take take(BoosterType::DoubleHolder, SmallLevel("RB", {{1, "4P 5Y"}, {3, "4G 5B"}, {4, "4O 5R"}}));
  take.PressBooster();
  take.Wait(0.5);
  take.TapPile(3);
  take.TapPile(4);
  take.Finish(path);
}

void FilmCoinPicker(const std::filesystem::path& path) {
  Take take(BoosterType::CoinPicker, SmallLevel("RB", {{1, "4P 5O"}, {3, "3G 4Y 4B"}, {4, "3B 5R 5G"}}));
  take.PressBooster();
  take.Wait(0.7);
  // The position is an index from 0 into the cell's coins as they are at this moment.
  take.TapCoin({.cell = 4, .position = 4});
  take.Wait(0.3);
  take.Finish(path);
}

}  // namespace
}  // namespace tuppence

int main(int argc, char** argv) {
  std::filesystem::path folder;
  CLI::App parser("Records the booster popup's three clips. Run it again when the board's look has changed.");
  parser.add_option("folder", folder, "Where to write them: assets/clips")
      ->required()
      ->check(CLI::ExistingDirectory);
  // Returns from main on a bad command line or a request for help, so the game starts only with an
  // existing folder.
  CLI11_PARSE(parser, argc, argv);

  // The clips are written one after another: if one fails, those before it stay and those after it
  // are not made.
  try {
    tuppence::FilmExtraBuffer(folder / "extra_buffer.webp");
    tuppence::FilmDoubleHolder(folder / "double_holder.webp");
    tuppence::FilmCoinPicker(folder / "coin_picker.webp");
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
