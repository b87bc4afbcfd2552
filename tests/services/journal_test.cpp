/*
 * Checks that Journal writes one whole JSON line per entry from several threads and moves a full
 * file aside to stay within its limit.
 */
#include "services/journal.h"

#include <thread>

#include "support/engine_test.h"
#include "support/journal_reader.h"
#include "support/temp_dir.h"

namespace tuppence::services {
namespace {

class JournalTest : public EngineTest {
 protected:
  JournalTest() { Global<Platform>().dataDir = folder.path(); }

  TempDir folder;
  const std::filesystem::path path = folder.path() / "test.jsonl";
};

TEST_F(JournalTest, LinesFromSeveralThreadsStayWholeWhateverTheyHold) {
  Journal journal("test.jsonl");
  {
    // The threads are joined at the end of this block, before the file is read.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
      threads.emplace_back([&] {
        for (int i = 0; i < 100; ++i) journal.Append("event", {{"name", "two\nlines \" \xff"}});
      });
    }
  }
  EXPECT_THAT(EventNames(path), testing::AllOf(testing::SizeIs(400), testing::Each("two\nlines \" \uFFFD")));
}

TEST_F(JournalTest, KeepsTheNewestLinesWithinItsLimitAcrossRuns) {
  // A line takes a little over a quarter of the limit, so three fit in a file. Runs 0 to 2 are
  // lost when run 6 begins a third file and 3 to 5 become the old one.
  const std::string filler(Journal::kSizeLimit / 4, 'x');
  for (int run = 0; run < 8; ++run) {
    Journal journal("test.jsonl");
    journal.Append("event", {{"name", std::to_string(run)}, {"filler", filler}});
    // Longer than the limit by itself, so it is dropped.
    journal.Append("event", {{"name", std::string(Journal::kSizeLimit, 'x')}});
  }
  EXPECT_THAT(EventNames(path.string() + ".old"), testing::ElementsAre("3", "4", "5"));
  EXPECT_THAT(EventNames(path), testing::ElementsAre("6", "7"));
}

}  // namespace
}  // namespace tuppence::services
