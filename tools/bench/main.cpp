/*
 * Reads from the command line which measurement to make and runs that one benchmark over a
 * temporary data folder. A count above zero selects its benchmark, and timing frames is the
 * fallback. The benchmark prints its own figures; an exception from it ends here as a message on
 * stderr and exit code 1.
 */
#include <cstdio>

#include "app/command_line.h"
#include "bench/benchmarks.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
  using namespace tuppence;

  Options options;
  std::uint32_t frames = 300;
  std::uint32_t loads = 0;
  std::uint32_t wins = 0;
  std::uint32_t resizes = 0;
  std::uint32_t popups = 0;
  std::uint32_t launch = 0;
  CommandLine commandLine("tuppence-bench", "Measures Tuppence, over a data folder of its own.", options);
  commandLine.AddNumber("--frames", frames, "Time this many frames of a full board (0: quit once it shows)");
  commandLine.AddNumber("--loads", loads, "Instead, load this many levels and watch time and memory");
  commandLine.AddNumber("--wins", wins, "Instead, win this many levels without a window");
  commandLine.AddNumber("--resizes", resizes, "Instead, resize the window this many times and watch memory");
  commandLine.AddNumber("--popups", popups, "Instead, open every popup this many times over");
  commandLine.AddNumber("--launch", launch,
                        "Instead, launch as a player does and quit after this many frames");
  // A value here means that the run ends now with that exit code, before any folder or game is
  // created.
  if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;

  try {
    const TempDir scratch;
    // Set after parsing, so it replaces whatever folder the options held. The folder is declared
    // first and so outlives the game that a benchmark starts.
    options.dataDir = scratch.path();
    options.size = options.screenSize();  // however small the display is
    // The first count above zero in this order wins: with --loads 50 --wins 10, ten levels are won
    // and the loads are ignored.
    if (launch > 0) {
      bench::MeasureLaunch(options, static_cast<int>(launch));
    } else if (popups > 0) {
      bench::MeasurePopups(options, static_cast<int>(popups));
    } else if (resizes > 0) {
      bench::MeasureResizes(options, static_cast<int>(resizes));
    } else if (wins > 0) {
      bench::MeasurePlay(options, static_cast<int>(wins));
    } else if (loads > 0) {
      bench::MeasureLoads(options, static_cast<int>(loads));
    } else {
      bench::MeasureFrames(options, static_cast<int>(frames));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tuppence-bench: %s\n", error.what());
    return 1;
  }
}
