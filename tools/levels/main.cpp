/*
 * Runs one of three commands over a set of level ids and turns the outcome into an exit status.
 * Each command spreads its levels over a few threads through ForEach, where a failure is reported
 * per level and the others go on. Generating saves levels and then goes through solving, which
 * loads them again; solving and measuring both begin at StartOf, which refuses a level with flaws.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <numeric>
#include <thread>

#include "levels/campaign.h"
#include "levels/flaws.h"
#include "levels/generator.h"
#include "levels/players.h"

namespace tuppence::level_tools {
namespace {

constexpr int kThreads = 3;
constexpr int kSimpleGames = 4'000;
constexpr int kCarefulGames = 200;
constexpr int kLevelsPerRow = 10;

using Ids = std::vector<int>;

// Reports each level whose work throws, and returns whether none did.
bool ForEach(const Ids& ids, const std::function<void(int)>& work) {
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> succeeded = true;
  const auto worker = [&] {
    // The shared counter hands each index to one worker; a worker stops when it draws one past the
    // end.
    for (std::size_t i = next++; i < ids.size(); i = next++) {
      // An exception that left a thread's function would end the whole program.
      try {
        work(ids[i]);
      } catch (const std::exception& error) {
        fmt::print(stderr, "Level {}: {}\n", ids[i], error.what());
        succeeded = false;
      }
    }
  };
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) threads.emplace_back(worker);
  // Destroying the jthreads joins them, so the result is read only after the last worker is done.
  threads.clear();
  return succeeded;
}

// Where the player takes over from the tutorial.
Position StartOf(int id, const LevelData& level) {
  if (const auto flaws = FindFlaws(level); !flaws.empty()) {
    throw std::runtime_error(fmt::format("{}", fmt::join(flaws, "; ")));
  }
  const std::optional<Position> start = Play(Position(level), Campaign::ForcedTaps(id));
  if (!start) throw std::runtime_error("a forced tap is refused");
  return *start;
}

bool SolveLevels(const Ids& ids) {
  // Starts from the stored lines, so levels that were not asked for, or that fail below, keep
  // theirs.
  std::map<int, Line> lines = Campaign::LoadLines();
  std::mutex mutex;
  const bool succeeded = ForEach(ids, [&](int id) {
    const LevelData level = Campaign::Load(id);
    const std::optional<Line> rest = Solve(StartOf(id, level));
    if (!rest) throw std::runtime_error("found no winning line");
    const std::scoped_lock lock(mutex);
    // The stored line runs from the very start of the level, so the forced taps go before what
    // Solve found.
    Line& line = lines[id] = Campaign::ForcedTaps(id);
    line.insert(line.end(), rest->begin(), rest->end());
  });
  Campaign::SaveLines(lines);
  return succeeded;
}

bool GenerateLevels(const Ids& ids) {
  const std::map<int, Recipe> recipes = ReadRecipes(Campaign::ReadText("tools/levels/recipes.txt"));
  const bool generated = ForEach(ids, [&](int id) {
    if (!recipes.contains(id)) return fmt::print("Level {} is made by hand and stays as it is\n", id);
    const std::optional<LevelData> level = Generate(recipes.at(id));
    if (!level) throw std::runtime_error("the recipe gave no level; try another seed");
    Campaign::Save(id, *level);
  });
  // Solving comes first in the test so that it runs even when some level could not be generated.
  return SolveLevels(ids) && generated;
}

struct Figures {
  bool hard = false;
  double simple = 0;
  double careful = 0;
};

void PrintRow(int first, int last, const std::map<int, Figures>& figures) {
  std::string rates;
  Figures sum;
  int count = 0;
  for (auto level = figures.lower_bound(first); level != figures.upper_bound(last); ++level, ++count) {
    rates += fmt::format("{:4.0f}{}", 100 * level->second.simple, level->second.hard ? '*' : ' ');
    sum.simple += level->second.simple;
    sum.careful += level->second.careful;
  }
  // Levels that failed have no figures and are left out of the averages; a row without any is
  // skipped, which also avoids dividing by 0.
  if (count == 0) return;
  fmt::print("{:3}-{:<3} {:6.0f} {:7.0f}  {}\n", first, last, 100 * sum.simple / count,
             100 * sum.careful / count, rates);
}

bool MeasureLevels(const Ids& ids) {
  std::map<int, Figures> figures;
  std::mutex mutex;
  const bool succeeded = ForEach(ids, [&](int id) {
    const LevelData level = Campaign::Load(id);
    const Position start = StartOf(id, level);
    // Seeding with the id makes a repeated measurement give the same figures.
    const Record simple = Measure(start, SimplePlayer, kSimpleGames, Dice(id));
    const Record careful = Measure(start, CarefulPlayer, kCarefulGames, Dice(id));
    if (simple.stuckGames > 0) throw std::runtime_error("the board can refuse every tap");
    const std::scoped_lock lock(mutex);
    figures[id] = {level.hard, simple.winRate, careful.winRate};
  });
  fmt::print("levels  simple careful    the simple player's wins in % per level (* is hard)\n");
  for (int first = 1; first <= Campaign::kLevelCount; first += kLevelsPerRow) {
    PrintRow(first, first + kLevelsPerRow - 1, figures);
  }
  return succeeded;
}

}  // namespace
}  // namespace tuppence::level_tools

int main(int argc, char** argv) try {
  using namespace tuppence::level_tools;
  CLI::App app("Makes, solves and measures the levels in this checkout.");
  app.require_subcommand(1);
  Ids ids(Campaign::kLevelCount);
  std::iota(ids.begin(), ids.end(), 1);
  bool succeeded = false;
  const auto addCommand = [&](const char* name, const char* description, bool (*run)(const Ids&)) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("levels", ids, "Level ids; all by default")
        ->check(CLI::Range(1, Campaign::kLevelCount));
    // Called during CLI11_PARSE, after addCommand has returned, hence `run` is copied while ids
    // and succeeded, which live in main, are captured by reference.
    command->callback([&, run] { succeeded = run(ids); });
  };
  addCommand("generate", "Make levels from their recipes, and solve them", GenerateLevels);
  addCommand("solve", "Check levels for flaws and store a winning line for each", SolveLevels);
  addCommand("measure", "Print the win rates", MeasureLevels);
  CLI11_PARSE(app, argc, argv);
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  // Gets errors thrown outside ForEach, such as while the recipes or the stored lines are read.
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
