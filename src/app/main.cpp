/*
 * Parses the command line, then steps the windowed game until the player quits. A usage error
 * returns before the window is made, and an exception becomes one line on stderr and exit code 1.
 */
#include <cstdio>

#include "app/command_line.h"
#include "app/windowed_app.h"

int main(int argc, char** argv) {
  using namespace tuppence;

  Options options;
  CommandLine commandLine("tuppence", "A coin puzzle: tap the piles, fill the boxes.", options);
  if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;

  try {
    WindowedApp game(options);
    while (game.Step()) continue;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tuppence: %s\n", error.what());
    return 1;
  }
}
