/*
 * Feeds inputs to one target and stops at the first throw, which passes up through the loops here
 * uncaught. Fuzzing runs the seeds, then mutates a corpus that grows by each input that brings
 * news of coverage; sweeping takes a fixed list instead. Both go through a Runner, which has the
 * input on file and an alarm set before the target starts, while a replay calls the target
 * directly.
 */
#include "fuzz/fuzzer.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "engine/io/files.h"
#include "fuzz/coverage.h"
#include "fuzz/mutation.h"
#include "fuzz/targets.h"

namespace tuppence::fuzz {
namespace {

// A run that takes longer ends the program, since a hang is a finding too.
constexpr unsigned kMostSecondsPerRun = 120;

class Runner {
 public:
  explicit Runner(std::string_view name) : target_(MakeTarget(name)) {
    std::cout << "the input in hand is kept in " << path_.string() << std::endl;
  }
  ~Runner() {
    // The alarm of the last run is still pending and would end the program later.
    alarm(0);
    if (std::uncaught_exceptions() == 0) std::filesystem::remove(path_);
  }

  std::vector<std::string> seeds() const { return target_->seeds(); }

  void Run(const std::string& input) {
    // The unnamed stream closes at the end of this statement, so the input is written out before
    // the target can crash.
    std::ofstream(path_, std::ios::binary) << input;
    alarm(kMostSecondsPerRun);
    target_->Run(input);
  }

 private:
  std::unique_ptr<Target> target_;
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() / fmt::format("tuppence-input-{}", getpid());
};

}  // namespace

void Fuzz(std::string_view target, std::uint32_t seed, long runs) {
  Runner runner(target);
  level_tools::Dice dice(seed);
  std::vector<std::string> corpus = runner.seeds();
  for (const std::string& input : corpus) runner.Run(input);
  // Discards the news from the seeds, or the first mutation would be kept for branches that they
  // had reached.
  Coverage::TakeNews();

  for (long run = 1; run <= runs; ++run) {
    std::string input = Mutate(corpus, dice);
    runner.Run(input);
    if (Coverage::TakeNews()) corpus.push_back(std::move(input));
    // True whenever another twentieth of the runs is done: of 100 runs, at 5, 10, 15 and so on.
    if (run * 20 / runs > (run - 1) * 20 / runs) {
      std::cout << run << " runs, " << corpus.size() << " inputs kept, " << Coverage::branchCount()
                << " branches" << std::endl;
    }
  }
}

void Sweep(std::string_view target) {
  Runner runner(target);
  const auto variants = HostileVariants(runner.seeds().front());
  for (const std::string& input : variants) runner.Run(input);
  std::cout << variants.size() << " runs\n";
}

void Replay(std::string_view target, std::string_view path) {
  MakeTarget(target)->Run(ReadFile(path).value());
}

}  // namespace tuppence::fuzz
