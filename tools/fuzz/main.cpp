/*
 * Turns the command line into one fuzzing job, and the way that job ends into an exit status. The
 * arguments are joined into a line that is consumed from the front, so each read depends on the
 * reads before it. A job that returns gives 0, an exception from it 1, and a mistake in the
 * arguments 2 with the usage text.
 */
#include <iostream>

#include "driver/arguments.h"
#include "engine/core/log.h"
#include "fuzz/fuzzer.h"
#include "fuzz/kills.h"
#include "fuzz/pairings.h"
#include "fuzz/random_play.h"

namespace tuppence::fuzz {
namespace {

constexpr const char* kUsage = R"(usage: tuppence-fuzz [--verbose] COMMAND
  play SEED FRAMES          a random player, in the game and the editor
  kill SEED KILLS           SIGKILL during purchases and saves
  pairings SEED BOARDS [INVARIANT...]
                            obstacles paired with each other, boosters and popups, and the board's
                            invariants after every frame; the invariants named are not checked
  mutate TARGET SEED RUNS   mutated inputs
  sweep TARGET              each hostile value in each member of the input
  replay TARGET FILE        one input
The targets are level, draft, remote, prefs, shop and expression.
)";

void Run(Arguments arguments) {
  std::string_view command = arguments.Word();
  Log::SetThreshold(command == "--verbose" ? Log::Severity::Debug : Log::Severity::Error);
  if (command == "--verbose") command = arguments.Word();

  if (command == "sweep") return Sweep(arguments.Word());
  // These two commands have their target ahead of what else they take, so it has to be read first:
  // "mutate level 7 1000" leaves 7 for the seed and 1000 for the count.
  const std::string_view target = command == "mutate" || command == "replay" ? arguments.Word() : "";
  if (command == "replay") return Replay(target, arguments.Rest());

  const auto seed = arguments.Number<std::uint32_t>();
  const auto count = arguments.Number<long>();
  if (command == "play") return PlayAtRandom(seed, count);
  if (command == "kill") return KillRepeatedly(seed, count);
  if (command == "pairings") return PlayPairings(seed, count, arguments.empty() ? "" : arguments.Rest());
  if (command == "mutate") return Fuzz(target, seed, count);
  throw Arguments::Mistake("there is no such command");
}

}  // namespace
}  // namespace tuppence::fuzz

int main(int argc, char** argv) {
  using namespace tuppence;

  std::string line;
  // Joining drops the shell's quoting, so an argument with a space in it looks the same as two
  // arguments.
  for (int i = 1; i < argc; ++i) line.append(argv[i]).push_back(' ');
  try {
    fuzz::Run(Arguments(line));
  } catch (const Arguments::Mistake& mistake) {
    // Mistakes have a handler ahead of the general one, so that a mistyped command is not reported
    // as a finding.
    std::cerr << mistake.what() << '\n' << fuzz::kUsage;
    return 2;
  } catch (const std::exception& finding) {
    std::cerr << "FOUND: " << finding.what() << '\n';
    return 1;
  }
}
