/*
 * Checks what the preference store keeps across relaunches, kills, scratch periods and damaged
 * files, in a data folder of its own. Values set during a frame can be read at once but reach the
 * disk together, when the frame, a pause or the run ends. A relaunch therefore shows what was
 * really stored. The kill tests play in a forked process, so that the test itself survives to open
 * the same store afterwards.
 */
#include "engine/io/prefs.h"

#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/core/application.h"
#include "engine/io/files.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"

namespace tuppence {
namespace {

using testing::HasSubstr;

class PrefsTest : public EngineTest {
 protected:
  // The folder does not exist yet, so the launch has to create it. The path must be set before
  // Relaunch, which opens the store there.
  PrefsTest() {
    platform.dataDir = folder.path() / "new" / "folder";
    Relaunch();
  }
  // Members go before the base class, so without this the temporary folder would be deleted while
  // the engine still had its store in it.
  ~PrefsTest() override { engine.reset(); }

  std::filesystem::path store() const { return platform.dataDir / "prefs.db"; }

  // Launches in another process, which `play` or a timer kills, and then launches again in this one.
  void CrashAndRelaunch(const std::function<void()>& play, std::chrono::microseconds timer = {}) {
    // Ends the run before the fork, so that parent and child do not share an open store.
    engine.reset();
    const pid_t child = fork();
    if (child == 0) {
      Relaunch();
      play();
      // SIGKILL cannot be caught: no destructor runs and nothing gets a last chance to be written.
      raise(SIGKILL);
    }
    if (timer.count() > 0) {
      std::this_thread::sleep_for(timer);
      kill(child, SIGKILL);
    }
    // The child must be gone before this process opens the store.
    waitpid(child, nullptr, 0);
    Relaunch();
  }

  TempDir folder;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARelaunch) {
  // The lowest int is written as a subtraction because 2147483648 does not fit an int. The others
  // could change on the way: 2.f into an int, "007" into 7, and the bytes could be cut at the
  // zero, hence the explicit length 3.
  const std::pair<std::string, Prefs::Value> stored[] = {
      {"int", -2147483647 - 1}, {"whole float", 2.f},           {"float", 0.1f},
      {"digits", "007"},        {"'; DROP TABLE prefs;--", ""}, {"bytes", std::string("a\0\xff", 3)}};
  for (const auto& [key, value] : stored) Prefs::Set(key, value);
  Prefs::Set("gone", 1);
  // Stores "gone" first, so that the deletion has to remove it from the disk and not just from
  // memory.
  RunFrames(1);
  Prefs::DeleteKey("gone");
  Relaunch();

  for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::Get(key), value) << key;
  EXPECT_FALSE(Prefs::HasKey("gone"));
  // A value of another type counts as absent and yields the default, without conversion.
  EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
  EXPECT_EQ(Prefs::GetString("int", "none"), "none");
}

TEST_F(PrefsTest, StoringTheSameValueWritesNothing) {
  Prefs::Set("lives", 5);
  RunFrames(1);
  // A write to the database appends to this journal, so equal bytes before and after mean that
  // nothing was written.
  const auto journal = ReadFile(store().string() + "-wal").value();

  Prefs::Set("lives", 5);
  Prefs::DeleteKey("absent");
  RunFrames(1);

  EXPECT_TRUE(ReadFile(store().string() + "-wal") == journal);
}

TEST_F(PrefsTest, AKillKeepsWhatAPauseStoredAndLosesTheUnfinishedFrame) {
  CrashAndRelaunch([&] {
    Object owner;
    Global<Application>().PauseChanged.Subscribe(owner, [](bool) { Prefs::Set("paused", 1); });
    // No frame ends in this run, so "paused" can reach the disk only through the pause itself, and
    // "unfinished", set after it, not at all.
    engine->SetPaused(true);
    Prefs::Set("unfinished", 1);
  });

  EXPECT_TRUE(Prefs::HasKey("paused"));
  EXPECT_FALSE(Prefs::HasKey("unfinished"));
}

TEST_F(PrefsTest, AKillAtAnyMomentLeavesSomeWholeFrame) {
  const auto shop = [&] {
    while (true) {
      Prefs::Set("coins", Prefs::GetInt("coins") - 1);
      // The receipt changes its length from frame to frame and stands between the two counters, so
      // a frame stored in part would leave coins and goods out of step.
      Prefs::Set("receipt", std::string(Prefs::GetInt("goods") % 9000, 'x'));
      Prefs::Set("goods", Prefs::GetInt("goods") + 1);
      RunFrames(1);
    }
  };
  // The kill comes after 777 microseconds in the first round and 19425 in the 25th. Further rounds
  // follow until some frame was stored, since on a slow machine the checks would otherwise hold
  // for an empty store.
  for (int round = 1; round <= 25 || Prefs::GetInt("goods") == 0; ++round) {
    const int before = Prefs::GetInt("goods");
    CrashAndRelaunch(shop, std::chrono::microseconds(round * 777));
    ASSERT_EQ(Prefs::GetInt("coins"), -Prefs::GetInt("goods"));
    ASSERT_GE(Prefs::GetInt("goods"), before);
  }
  EXPECT_EQ(log.text(), "");
}

TEST_F(PrefsTest, ScratchChangesLeaveNoTrace) {
  Prefs::Set("lives", 5);
  Prefs::Set("coins", 100);
  Prefs::BeginScratch();
  Prefs::Set("lives", 1);
  Prefs::DeleteKey("coins");
  Prefs::Set("new", 1);
  // The end of a frame normally stores the changes; during scratch it must not.
  RunFrames(1);
  EXPECT_EQ(Prefs::GetInt("lives"), 1);
  Relaunch();  // as though the run ended in the middle
  EXPECT_EQ(Prefs::GetInt("lives"), 5);
  EXPECT_EQ(Prefs::GetInt("coins"), 100);
  EXPECT_FALSE(Prefs::HasKey("new"));

  Prefs::BeginScratch();
  Prefs::Set("lives", 2);
  Prefs::EndScratch();
  EXPECT_EQ(Prefs::GetInt("lives"), 5);
  Prefs::Set("coins", 50);
  Relaunch();
  EXPECT_EQ(Prefs::GetInt("coins"), 50);
  EXPECT_EQ(Prefs::GetInt("lives"), 5);
}

TEST_F(PrefsTest, KeepsWhatIsStoredAsTheRunEnds) {
  struct Debtor : Component {
    void OnDestroy() override { Prefs::Set("paid", 1); }
  };
  struct Session {
    ~Session() { Prefs::Set("closed", 1); }
  };
  // The first access creates the session, whose destructor stores a value as the globals go. The
  // store must therefore still accept values after the scene and this global are destroyed.
  Global<Session>();
  SceneObject::Create("Debtor").Add<Debtor>();
  Relaunch();

  EXPECT_TRUE(Prefs::HasKey("paid"));
  EXPECT_TRUE(Prefs::HasKey("closed"));
}

TEST_F(PrefsTest, SetsEachDamagedStoreAsideAndStartsAfresh) {
  // Long enough that the file extends well past the 4096 bytes kept intact below.
  Prefs::Set("long", std::string(20000, 'x'));
  engine.reset();
  const std::string sound = ReadFile(store()).value();
  // No database at all, one cut in half, and one whose beginning is sound while the rest is
  // overwritten, so that a look at the start alone does not reveal the damage.
  const std::string damaged[] = {"this is no database", sound.substr(0, sound.size() / 2),
                                 sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x7f')};

  for (const std::string& content : damaged) {
    engine.reset();
    WriteFileAtomically(store(), content);
    Relaunch();
    EXPECT_EQ(Prefs::Get("long"), std::nullopt);
    Prefs::Set("fresh", 1);
    // A second launch shows that the fresh store is on disk and was not itself taken for damaged.
    Relaunch();
    EXPECT_TRUE(Prefs::HasKey("fresh"));
  }

  for (int i = 0; i < std::ssize(damaged); ++i) {
    // The copies are numbered from 1, and a later one must not replace an earlier one.
    const std::string aside = store().string() + ".damaged-" + std::to_string(i + 1);
    EXPECT_TRUE(ReadFile(aside) == damaged[i]) << aside;
    EXPECT_THAT(log.text(), HasSubstr(aside));
  }
}

TEST_F(PrefsTest, SaysWhenTheFolderIsUnwritableAndPlaysOnFromMemory) {
  // The right side still uses the old folder, so the new path leads through the file prefs.db,
  // where no folder can be created.
  platform.dataDir = store() / "below a file";
  Relaunch();
  Prefs::Set("coins", 3);
  RunFrames(1);

  EXPECT_EQ(Prefs::GetInt("coins"), 3);
  EXPECT_THAT(log.text(), HasSubstr("Cannot write to the data folder " + platform.dataDir.string()));
}

}  // namespace
}  // namespace tuppence
