/*
 * Tests how the editor writes, reads and refuses level files, and how a play test starts from it
 * and returns to it. Levels are built through the pointer and keys of EditorTest, then checked by
 * the status line, the text on disk and the LevelData read back from it. Several tests remove or
 * replace the file between steps, so that an equal text can come from the save alone.
 * EditorPlayTest adds a snapshot of the stored values and analytics events, to be compared before
 * and after a play test.
 */
#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "editor/panels/status_line.h"
#include "editor_test.h"
#include "engine/io/prefs_database.h"
#include "engine/scene/scenes.h"
#include "game/foundation/current_game.h"
#include "game/foundation/level_context.h"
#include "game/levels/level_files.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class EditorFiles : public EditorTest {
 protected:
  static std::string status() { return StatusLine::Instance->label->text(); }

  // Order matters, as runs stack: blue goes down first, so piles 3 and 15 end with red on top. Red
  // has 6 runs of 5, 30 coins for 2 boxes; blue has 11 runs and 5 coins in the tunnel, 60 for 4
  // boxes.
  void BuildEveryObstacle() {
    AddRuns(kBlue, {3, 4, 5, 6, 7, 10, 11, 12, 13, 15, 16});
    AddTunnel(16, "Light blue", 5);
    AddRuns(kRed, {0, 1, 2, 3, 14, 15});
    With("Hammer", [&] { game.Tap(0); });
    Link("Rope", 1, 2);
    Link("KeyLock", 5, 6);
    Link("Chain", 7, 10);
    // The click is on the middle coin of a run, but the type goes to the whole run, which is why
    // the test can look at coin 0.
    SetCoinType("Ice", {11, 2});
    SetCoinType("Shutter, closed", {12, 2});
    SetCoinType("Shutter, open", {13, 2});
    SetCoinType("Hidden", {15, 2});
    WithCoinType("TNT", [&] {
      TapAndSettle({14, 14});
      Fill("Fuse", "9");
      Click({"Close"});
    });
    AddGlass(3, "5,3,1");
    game.Click("Hard");
    // Each drag takes the last objective to the front. Four blue and then two red become red,
    // blue, blue, blue, blue, red, and after the second drag both reds lead.
    for (int i = 0; i < 2; ++i) Drag(PointOfObjective(5), PointOfObjective(0));
  }

  void StartPlayTest() {
    game.Key("p");
    game.Settle();
    // A hard level shows a notice, and taps have to wait until it is gone.
    game.WaitUntil([&] { return !popupIsOpen(); });
  }
};

TEST_F(EditorFiles, ALevelWithEveryObstacleIsBuiltSavedLoadedAndWon) {
  BuildEveryObstacle();
  SaveAs("23");
  EXPECT_EQ(status(), "LEVEL 23 SAVED!");
  const std::string saved = FileText("23");
  const LevelData built = ReadLevel(saved);
  EXPECT_TRUE(built.hard);
  EXPECT_THAT(built.objectives, ElementsAre(kRed, kRed, kBlue, kBlue, kBlue, kBlue));
  EXPECT_THAT(saved, HasSubstr(R"("connections":[[[1,4],[2,4]]],"chains":[[[10,4],[7,4]]],)"
                               R"("keyLock":[[[5,4],[6,4]]],"tnt":[9]})"));
  EXPECT_THAT(built.glassPanels, ElementsAre(PanelData{3, 5, 3, 1}));
  EXPECT_TRUE(built.piles[0].coins[4].hasHammer);
  EXPECT_EQ(built.piles[16].tunnel, std::vector(5, kBlue));
  for (const auto& [cell, type] : {std::pair(11, CoinType::Ice),
                                   {12, CoinType::Shutter},
                                   {13, CoinType::ShutterAlt},
                                   {14, CoinType::Tnt},
                                   {15, CoinType::Hidden}}) {
    EXPECT_EQ(built.piles[cell].coins[0].type, type) << cell;
  }

  Click({"Restart"});
  EXPECT_TRUE(BoardEditor::Instance->CoinsOnBoard().empty());
  Load("23");
  EXPECT_EQ(BoardEditor::Instance->bufferBoard->cells.size(), kHolderCount);
  // With the file removed, the text compared next must have been written from the loaded board.
  std::filesystem::remove(PathOf("23"));
  Click({"Save"});
  EXPECT_EQ(FileText("23"), saved);

  StartPlayTest();
  ASSERT_EQ(scene(), "PlayTest");
  // The first five taps take all six red runs, since the rope brings pile 2 along with pile 1.
  // Pile 16 is tapped twice, the second time for the run out of its tunnel.
  TapAndSettle({14, 1, 0, 3, 15, 12, 13, 12, 5, 6, 7, 10, 11, 15, 16, 16, 3, 4});
  ASSERT_EQ(game.State()["board"]["outcome"], "won") << game.State();

  // Back to the editor rather than on to level 24.
  game.WaitUntil([&] { return scene() == "LevelEditor"; });
  EXPECT_EQ(level(), built);
}

TEST_F(EditorFiles, EveryShippedLevelIsSavedAsItWasLoaded) {
  const LevelFiles shipped;
  // Without any shipped level the loop below would pass having tested nothing.
  ASSERT_GT(shipped.Count(), 0);
  for (int number = 1; number <= shipped.Count(); ++number) {
    const std::string name = std::to_string(number);
    std::filesystem::copy_file(shipped.PathOf(number), PathOf(name));
    LevelEditor::LoadOnStart({number});
    Scenes::Load(kEditorScene);
    game.RunFrames(1);
    // The copy goes before the save, so a save that did nothing would leave no file and fail the
    // comparison.
    std::filesystem::remove(PathOf(name));
    game.Key("s");
    ASSERT_EQ(FileText(name), ReadFile(shipped.PathOf(number))) << "level " << number;
  }
}

TEST_F(EditorFiles, ASaveReplacesTheFileWholeOrNotAtAll) {
  AddRuns(kRed, {0, 1, 2});
  SaveAs("3");
  const std::string old = FileText("3");
  // A second name for the old file sees any write into it.
  std::filesystem::create_hard_link(PathOf("3"), folder.path() / "old");
  AddRuns(kBlue, {3, 4, 5});
  game.Key("s");
  EXPECT_NE(FileText("3"), old);
  EXPECT_EQ(ReadFile(folder.path() / "old"), old);

  // A directory under the file's name makes the save fail. The play test saves first, so it must
  // not start either.
  std::filesystem::create_directory(PathOf("4"));
  Fill("LevelNumber", "4");
  game.Key("p");
  EXPECT_THAT(status(), HasSubstr("Level 4 is not saved"));
  EXPECT_THAT(log.text(), Not(HasSubstr("LEVEL 4 SAVED!")));
  EXPECT_EQ(scene(), "LevelEditor");
}

TEST_F(EditorFiles, OnlyAWholeNumberNamesAFile) {
  // The number field is still empty here, and the play test button words its complaint with fewer
  // marks.
  for (const auto& [control, complaint] : {std::pair("Save", "ENTER LEVEL NO!!!"),
                                           {"PlayTest", "ENTER LEVEL NO!"},
                                           {"Load", "ENTER LEVEL NO!!!"}}) {
    game.Click(control);
    EXPECT_EQ(status(), complaint);
  }
  // These are a path, a number with a letter behind it, one too large for a 32-bit int, zero and a
  // negative one. None may create a file or change the stored level index.
  for (const char* text : {"1/../../2", "3x", "99999999999", "0", "-4"}) {
    LevelEditor::Instance->levelNoInput->SetText(text);
    game.Key("s");
    EXPECT_EQ(status(), fmt::format("'{}' is not a level number", text));
  }
  EXPECT_TRUE(std::filesystem::is_empty(levelsDir()));
  EXPECT_EQ(LevelEditor::editorLevelIndex(), 1);

  // However it is typed, a number names one file, the one that Load reads.
  AddRuns(kRed, {0, 1, 2});
  // The leading zero is dropped from the field as well as from the file name, so 07 and 007 both
  // mean Level 7.json.
  SaveAs("07");
  EXPECT_EQ(status(), "LEVEL 7 SAVED!");
  EXPECT_EQ(LevelEditor::Instance->levelNoInput->text(), "7");
  Click({"Restart"});
  Load("007");
  EXPECT_EQ(status(), "Level 7 loaded");
  EXPECT_EQ(pile(2).count(), 5);
  EXPECT_FALSE(std::filesystem::exists(PathOf("07")));
}

TEST_F(EditorFiles, ALevelThatCannotBeLoadedLeavesAWorkingEditorAndItsFileAlone) {
  const std::string malformed = R"({"board":[[12]],"objectives":[]})";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // editor reads it.
  std::ofstream(PathOf("5")) << malformed;
  Fill("LevelNumber", "5");
  game.Click("Load");
  // A save at this moment would put the old board under the number of the level being loaded.
  game.Key("s");  // while the old board fades out
  game.Settle();
  EXPECT_THAT(status(), HasSubstr("colour 12 is not in 0..10"));
  // Also after the failed load, the save must not replace the unreadable file with whatever the
  // board holds.
  game.Key("s");
  EXPECT_EQ(FileText("5"), malformed);

  Load("6");
  EXPECT_THAT(status(), HasSubstr("Level 6 is not loaded"));
  AddRuns(kRed, {0});
  EXPECT_EQ(pile(0).count(), 5);
}

TEST_F(EditorFiles, ADraftIsLoadedButNeitherSavedNorPlayed) {
  const std::string draft = R"({"objectives":[],"board":[[0]]})";
  std::ofstream(PathOf("9")) << draft;
  Load("9");
  EXPECT_EQ(status(), "Level 9 loaded");
  for (const char* key : {"s", "p"}) {
    game.Key(key);
    EXPECT_EQ(status(), "Level 9 is not saved: \"objectives\": the level has no objectives");
  }
  EXPECT_EQ(scene(), "LevelEditor");
  EXPECT_EQ(FileText("9"), draft);
  EXPECT_EQ(LevelEditor::editorLevelIndex(), 9);  // from the load

  // What the file has no place for is told of, when the rest can be saved.
  Click({"Restart"});
  // Three red runs make 15 coins, one full box, so the level itself can be saved. Piles 0 and 2
  // stay empty under their glass and tunnel, which gives the two notes.
  AddRuns(kRed, {17, 16, 15});
  With("Tunnel", [&] { game.Tap(2); });
  AddGlass(0, "1,3,0");
  SaveAs("9");
  EXPECT_EQ(status(),
            "LEVEL 9 SAVED!\nPile 0 is empty, so its glass is not saved\nPile 2 is empty, so its tunnel is "
            "not saved");
}

TEST_F(EditorFiles, ALevelThatTheGameWouldRefuseOrNeverFinishIsNotSaved) {
  const auto plainRuns = [&] {
    AddRuns(kRed, {0, 1, 2});
    AddRuns(kBlue, {3, 4, 5});
  };
  // Each case pairs the steps that build a level with the rule it breaks. The steps run later, in
  // the loop, on a board that Restart has just cleared.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] {
         AddRuns(kRed, {0, 1, 2});
         WithCoinType("TNT", [&] { TapAndSettle({0}); });
         // The precise click breaks up the run of pile 0, which then counts as more than one TNT
         // run.
         With("Precise", [&] { ClickCoin({0, 2}); });
       },
       R"("coinType"[0]: a pile holds at most one TNT run)"},
      {[&] {
         for (int color = 0; color < 6; ++color) AddRuns(static_cast<CoinColor>(color), {color});
         With("Hammer", [&] { TapAndSettle({0, 1, 2, 3, 4, 5}); });
       },
       R"("hammer": 6 hammer runs, but there are 4 holders)"},
      {[&] {
         plainRuns();
         Link("KeyLock", 0, 3);
         SetCoinType("Shutter, closed", {3, 2});
       },
       "pile 3: the padlock is on a coin of type Shutter"},
      {[&] {
         AddRuns(kBlue, {0, 1});
         AddRuns(kRed, {0, 3, 4});
         AddRuns(kBlue, {3});
         // Each key lies in the lower run of its pile, beneath the padlock that the other key
         // opens, so neither key could ever be reached.
         With("KeyLock", [&] {
           Drag(PointOf({0, 2}), PointOf({3, 7}));
           Drag(PointOf({3, 2}), PointOf({0, 7}));
         });
       },
       "piles 0, 3: keys and padlocks block one another"},
      {[&] {
         plainRuns();
         // The pile has 5 coins, too few for a panel at height 6.
         AddGlass(0, "6,3,0");
       },
       "pile 0: the glass panel at height 6 has no coin on it"},
      {[&] {
         plainRuns();
         Link("Rope", 0, 3);
         // The two shutter types start opposite, one closed and one open, and a rope may not join
         // them.
         SetCoinType("Shutter, closed", {0, 2});
         SetCoinType("Shutter, open", {3, 2});
       },
       "piles 0, 3: a rope ties a Shutter coin to a ShutterAlt coin"},
      {[&] {
         AddRuns(kRed, {0, 1});
       },
       "Red: 10 coins, but 1 box of 15 takes 15"},
  };
  std::ofstream(PathOf("8")) << "the old level";
  for (const auto& [build, rule] : cases) {
    Click({"Restart"});
    build();
    SaveAs("8");
    EXPECT_THAT(status(), HasSubstr("Level 8 is not saved: " + rule));
    // A refused save leaves the earlier file and the stored level index as they were.
    EXPECT_EQ(FileText("8"), "the old level");
    EXPECT_EQ(LevelEditor::editorLevelIndex(), 1);
  }
}

TEST_F(EditorFiles, ALevelThatOnlyLooksWrongIsSavedWithAWarning) {
  AddRuns(kRed, {0, 3});
  AddRuns(kBlue, {0, 1, 2, 4});
  // Pile 0 has red at 0 to 4 and blue at 5 to 9. The drag starts on coin 2, but the rope is kept
  // at the top of that run, position 4.
  With("Rope", [&] { Drag(PointOf({0, 2}), *game.Aim(1)); });
  // Recolouring the run above leaves the rope inside a run.
  game.Key(EditPanel::kKeys[static_cast<int>(kRed)]);
  // Turning the upper run red makes one run of ten, with the rope in its middle. The totals still
  // fit: red has 10 + 5 coins, blue 3 runs of 5.
  With("ColorChange", [&] { ClickCoin({0, 7}); });
  SaveAs("8");
  EXPECT_EQ(
      status(),
      "LEVEL 8 SAVED!\nTake care: pile 0: a rope lies inside a run, where the game does not look for it");
  EXPECT_THAT(ReadLevel(FileText("8")).connections, ElementsAre(CoinPair{{0, 4}, {1, 4}}));
}

// What a player keeps: the stored values, and the events that would go out.
class EditorPlayTest : public EditorFiles {
 protected:
  // The analytics service keeps the ids that it looks up on a thread of its own, a moment into the run in
  // real time, which simulated frames outrun: the trace waits for them rather than race them.
  std::pair<PrefsDatabase::Values, std::map<std::string, std::string>> PlayerTrace() {
    const auto idsKept = [&] {
      const std::string events = ReadFile(dataDir() / "analytics.jsonl").value_or("");
      return events.find("\"analytics_id\"") != std::string::npos &&
             events.find("\"instance_id\"") != std::string::npos;
    };
    // If the ids do not come within 10 seconds the trace is taken without them, so the wait cannot
    // hang the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!idsKept() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    game.RunFrames(1);
    std::map<std::string, std::string> events;
    for (const auto& file : std::filesystem::directory_iterator(dataDir())) {
      if (file.path().extension() == ".jsonl") events[file.path().filename()] = ReadFile(file).value_or("");
    }
    // The values are read through a database object of its own, so they are what the file holds
    // and not what the game has in memory.
    return {PrefsDatabase(dataDir() / "prefs.db").ReadAll(), events};
  }
};

TEST_F(EditorPlayTest, TouchesNoPlayerStateAndComesBackToTheLevelAsItWas) {
  // With no lives left, the play test must still start, and must not change the count.
  CurrentGame::SetLives(0);
  LevelContext::SetSelectedIndex(12);
  AddRuns(kRed, {17, 16, 15});
  SaveAs("40");
  // Taken after the save, so the editor's own level index is already 40 in it.
  const auto before = PlayerTrace();

  StartPlayTest();
  ASSERT_EQ(scene(), "PlayTest");
  TapAndSettle({17, 16, 15});
  ASSERT_EQ(game.State()["board"]["outcome"], "won") << game.State();
  game.WaitUntil([&] { return scene() == "LevelEditor"; });
  game.Settle();
  EXPECT_EQ(LevelEditor::Instance->levelText->text(), "Level 40");
  EXPECT_EQ(level(), ReadLevel(FileText("40")));
  EXPECT_EQ(PlayerTrace(), before);
  EXPECT_EQ(CurrentGame::lives(), 0);

  // Left in the middle, and under another number.
  Fill("LevelNumber", "250");
  StartPlayTest();
  TapAndSettle({17});
  Click({"BackToEditor"});
  game.WaitUntil([&] { return scene() == "LevelEditor"; });
  EXPECT_EQ(LevelEditor::Instance->levelText->text(), "Level 250");
  EXPECT_EQ(level(), ReadLevel(FileText("250")));
  const auto after = PlayerTrace();
  EXPECT_EQ(after.second, before.second);
  auto stored = after.first;
  // The index moves to 250, the number under which this play test was saved. Putting 40 back must
  // make all stored values equal to the earlier ones, which shows that nothing else changed.
  EXPECT_EQ(stored.extract("EditorLevelIndex").mapped(), Prefs::Value(250));
  stored.insert_or_assign("EditorLevelIndex", 40);
  EXPECT_EQ(stored, before.first);
}

}  // namespace
}  // namespace tuppence
