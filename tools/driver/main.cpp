/*
 * Reads commands from standard input line by line and answers each on standard output until the
 * input ends.
 */
#include <iostream>

#include "app/command_line.h"
#include "driver/commands.h"

int main(int argc, char** argv) {
  using namespace tuppence;

  Options options;
  std::uint32_t seed = 1;
  CommandLine commandLine("tuppence-driver",
                          "Plays Tuppence without a window. Without --data-dir nothing outlasts a quit.\n"
                          "Each line of input is a command, and is answered with a line of JSON:\n\n" +
                              DescribeCommands(),
                          options);
  commandLine.AddNumber("--seed", seed, "Seeds the game's random source");
  if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;

  Driver driver(options, seed);
  // endl flushes each answer, so a program that drives this one through pipes can wait for it
  // before sending more.
  for (std::string line; std::getline(std::cin, line);) std::cout << Execute(driver, line) << std::endl;
}
