#include <fmt/core.h>

#include "editor/panels/status_line.h"
#include "editor_test.h"
#include "engine/scene/scenes.h"
#include "game/foundation/current_game.h"
#include "game/levels/level_files.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class EditorFiles : public EditorTest {
 protected:
  static std::string status() { return StatusLine::Instance->label->text(); }

  void BuildEveryObstacle() {
    AddRuns(kBlue, {3, 4, 5, 6, 7, 10, 11, 12, 13, 15, 16});
    AddTunnel(16, "Light blue", 5);
    AddRuns(kRed, {0, 1, 2, 3, 14, 15});
    With("Hammer", [&] { game.Tap(0); });
    Link("Rope", 1, 2);
    Link("KeyLock", 5, 6);
    Link("Chain", 7, 10);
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
    for (int i = 0; i < 2; ++i) Drag(PointOfObjective(5), PointOfObjective(0));
  }

  void StartPlayTest() {
    game.Key("p");
    game.Settle();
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
  std::filesystem::remove(PathOf("23"));
  Click({"Save"});
  EXPECT_EQ(FileText("23"), saved);

  StartPlayTest();
  ASSERT_EQ(scene(), "Game");
  TapAndSettle({14, 1, 0, 3, 15, 12, 13, 12, 5, 6, 7, 10, 11, 15, 16, 16, 3, 4});
  ASSERT_EQ(game.State()["board"]["outcome"], "won") << game.State();

  // Collecting leads back to the editor rather than on to level 24.
  game.WaitUntil([&] { return std::ranges::count(game.State()["controls"], "Collect") > 0; });
  game.Click("Collect");
  game.WaitUntil([&] { return scene() == "LevelEditor"; });
  EXPECT_EQ(level(), built);
}

TEST_F(EditorFiles, EveryShippedLevelIsSavedAsItWasLoaded) {
  const LevelFiles shipped;
  ASSERT_GT(shipped.Count(), 0);
  for (int number = 1; number <= shipped.Count(); ++number) {
    const std::string name = std::to_string(number);
    std::filesystem::copy_file(shipped.PathOf(number), PathOf(name));
    LevelEditor::LoadOnStart({number, name});
    Scenes::Load(kEditorScene);
    game.RunFrames(1);
    std::filesystem::remove(PathOf(name));
    game.Key("s");
    ASSERT_EQ(FileText(name), ReadFile(shipped.PathOf(number))) << "level " << number;
  }
}

TEST_F(EditorFiles, ASaveReplacesTheFileWholeOrNotAtAll) {
  AddRuns(kRed, {0});
  SaveAs("3");
  const std::string old = FileText("3");
  // A second name for the old file sees any write into it.
  std::filesystem::create_hard_link(PathOf("3"), folder.path() / "old");
  AddRuns(kRed, {1});
  game.Key("s");
  EXPECT_NE(FileText("3"), old);
  EXPECT_EQ(ReadFile(folder.path() / "old"), old);

  std::filesystem::create_directory(PathOf("4"));
  SaveAs("4");
  game.Key("p");
  EXPECT_THAT(status(), HasSubstr("Level 4 is not saved"));
  EXPECT_THAT(log.text(), Not(HasSubstr("LEVEL 4 SAVED!")));
  EXPECT_EQ(scene(), "LevelEditor");
}

TEST_F(EditorFiles, OnlyAWholeNumberNamesAFile) {
  for (const auto& [control, complaint] : {std::pair("Save", "ENTER LEVEL NO!!!"),
                                           {"PlayTest", "ENTER LEVEL NO!"},
                                           {"Load", "ENTER LEVEL NO!!!"}}) {
    game.Click(control);
    EXPECT_EQ(status(), complaint);
  }
  for (const char* text : {"1/../../2", "3x", "99999999999"}) {
    LevelEditor::Instance->levelNoInput->SetText(text);
    game.Key("s");
    EXPECT_EQ(status(), fmt::format("'{}' is not a level number", text));
  }
  EXPECT_TRUE(std::filesystem::is_empty(levelsDir()));
  EXPECT_EQ(LevelEditor::editorLevelIndex(), 1);
}

TEST_F(EditorFiles, ALevelThatCannotBeLoadedLeavesAWorkingEditorAndItsFileAlone) {
  const std::string malformed = R"({"board":[[12]],"objectives":[]})";
  std::ofstream(PathOf("5")) << malformed;
  Fill("LevelNumber", "5");
  game.Click("Load");
  game.Key("s");  // while the old board fades out
  game.Settle();
  EXPECT_THAT(status(), HasSubstr("colour 12 is not in 0..10"));
  game.Key("s");
  EXPECT_EQ(FileText("5"), malformed);

  Load("6");
  EXPECT_THAT(status(), HasSubstr("Level 6 is not loaded"));
  AddRuns(kRed, {0});
  EXPECT_EQ(pile(0).count(), 5);
}

TEST_F(EditorFiles, AnUnfinishedLevelIsSavedAndLoadedButNotPlayed) {
  With("Tunnel", [&] { game.Tap(2); });
  AddGlass(0, "1,3,0");
  SaveAs("9");
  EXPECT_EQ(status(),
            "LEVEL 9 SAVED!\nPile 0 is empty, so its glass is not saved\nPile 2 is empty, so its tunnel is "
            "not saved");
  Load("9");
  EXPECT_EQ(status(), "Level 9 loaded");
  game.Key("p");
  EXPECT_THAT(log.text(), HasSubstr("Level 9 cannot be played: \"objectives\": the level has no objectives"));
  EXPECT_EQ(scene(), "LevelEditor");
}

TEST_F(EditorFiles, APlayTestPlaysTheFileJustSavedWhateverItsNumberAndCostsNoLives) {
  AddRuns(kRed, {17, 16, 15});
  for (const char* number : {"40", "250", "023"}) {
    Fill("LevelNumber", number);
    StartPlayTest();
    for (int attempt = 0; attempt <= CurrentGame::kMaxLives; ++attempt) {
      ASSERT_THAT(game.State()["board"]["cells"][17]["coins"], testing::SizeIs(5)) << number;
      TapAndSettle({17});
      ASSERT_EQ(game.State()["board"]["box"], 5) << game.State();
      Scenes::Load(kGameScene);  // leaving a level after a move costs a player a life
      game.Settle();
    }
    Click({"BackToEditor"});
    EXPECT_EQ(LevelEditor::Instance->levelText->text(), fmt::format("Level {}", number));
    EXPECT_EQ(level(), ReadLevel(FileText(number)));
  }
}

}  // namespace
}  // namespace tuppence
