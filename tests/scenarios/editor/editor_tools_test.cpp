/*
 * Drives the level editor with clicks, drags and keys, then compares the level data with counts
 * worked out by hand. The tests up to RandomEditing lay down piles with AddRuns, work a tool and
 * read the outcome from level(), the log or the pile itself. RandomEditing presses things by
 * chance and asks that what comes out can be written, loaded and written again without a
 * difference. A coin is named by its cell and its index from the bottom of the pile, and AddRuns
 * lays five coins of one colour on each listed cell.
 */
#include <random>

#include "editor/panels/status_line.h"
#include "editor_test.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/board/obstacles/glass_panel.h"
#include "game/levels/level_writer.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using EditorTools = EditorTest;

// Reads the count kept by the colour's button, which takes in coins inside a tunnel as well as
// those in piles. The enum value is the index, so colorButtons has to stand in the order of
// CoinColor.
int CountOf(CoinColor color) {
  return LevelEditor::Instance->editPanel->colorButtons[static_cast<int>(color)]->colorCount;
}

// The editor's first picture is drawn before its first update.
TEST_F(EditorTools, TheFirstPictureSaysWhatAClickWouldDo) {
  const Text* hint = nullptr;
  for (const SceneObject* root : Global<World>().roots()) {
    // Roots without a Tool are passed over and the first match is kept, so hint can still be null
    // after the loop.
    if (const SceneObject* tool = root->Find("Tool"); tool && !hint) hint = tool->Get<Text>();
  }
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), "Click a pile to add a coin");
}

// The number of objectives follows the number of coins: 15 reds and the tapped one make 16 and ask
// for two red objectives, while five blues ask for one.
TEST_F(EditorTools, ObjectivesFollowTheCoinsAndKeepTheDesignersOrder) {
  AddRuns(kRed, {0, 1, 2});
  game.Tap(0);
  AddRuns(kBlue, {3});
  EXPECT_THAT(level().objectives, ElementsAre(kRed, kRed, kBlue));
  Drag(PointOfObjective(2), PointOfObjective(1) + Vec2(0, 20));  // not far enough
  EXPECT_THAT(level().objectives, ElementsAre(kRed, kRed, kBlue));
  Drag(PointOfObjective(0), PointOfObjective(2));
  EXPECT_THAT(level().objectives, ElementsAre(kRed, kBlue, kRed));

  game.Key("-");
  // Recolouring pile 1 takes its five coins from the 16 reds. Eleven reds make one objective, so
  // the later red goes, blue keeps its place and the new colour joins at the end.
  With("ColorChange", [&] { game.Tap(1); });
  EXPECT_EQ(CountOf(kRed), 11);
  EXPECT_THAT(level().objectives, ElementsAre(kRed, kBlue, CoinColor::Brown));
}

TEST_F(EditorTools, LinksJoinTheTopsOfRunsAndRefuseWhatTheyCannotHold) {
  AddRuns(kRed, {0, 1, 2, 10, 11, 12});
  // Pile 0 is now ten high, red at 0 to 4 and blue at 5 to 9.
  AddRuns(kBlue, {0});
  With("Rope", [&] {
    Drag(PointOf({0, 1}), PointOf({0, 8}));  // the same pile
    // Neither end is the top of its run, yet the link is stored between the tops: {0, 1} becomes
    // {0, 4} and {1, 0} becomes {1, 4}.
    Drag(PointOf({0, 1}), PointOf({1, 0}));
    Drag(PointOf({2, 1}), PointOf({1, 0}));  // tied already
  });
  EXPECT_THAT(level().connections, ElementsAre(CoinPair{{0, 4}, {1, 4}}));

  // The chain lists the pile dragged to first and its partners after it. Three partners fit, so 11
  // is refused; the tap then frees pile 2, which leaves 12 with 1 and 10.
  for (const int cell : {1, 2, 10, 11}) Link("Chain", cell, 12);
  With("Chain", [&] { game.Tap(2); });
  Link("Chain", 12, 10);  // which would close a loop
  EXPECT_THAT(level().chains, ElementsAre(ElementsAre(CoinRef{12, 4}, CoinRef{1, 4}, CoinRef{10, 4})));
  EXPECT_THAT(log.text(),
              HasSubstr("Pile 12 is not chained to pile 10: the chains of piles 10, 12 would hold one "
                        "another in a loop"));

  // Removing from the top stops at the rope, until that is cut.
  game.Key("space");
  // The first tap takes the five blue coins. The second takes nothing, because the coin now on
  // top, {0, 4}, holds the rope.
  With("X5", [&] { TapAndSettle({0, 0}); });
  EXPECT_EQ(pile(0).count(), 5);
  With("Rope", [&] { game.Tap(1); });
  game.Tap(0);
  EXPECT_EQ(pile(0).count(), 4);
}

TEST_F(EditorTools, TNTNeedsARunOfFiveAndAPileWithoutOne) {
  AddRuns(kRed, {0, 1});
  AddRuns(kBlue, {0});
  game.Key("3");
  // One more coin on pile 1 means that its top group is no longer one of exactly five, which the
  // TNT tool refuses.
  game.Tap(1);
  WithCoinType("TNT", [&] {
    game.Tap(1);
    EXPECT_THAT(log.text(), HasSubstr("TNT SHOULD BE PLACED ON A GROUP OF 5!"));
    game.Tap(0);
    // This is the red run under the blue one that has just become TNT: a proper run of five, but
    // in a pile that already has its TNT.
    ClickCoin({0, 0});
    EXPECT_THAT(log.text(), HasSubstr("YOU CAN ONLY PLACE 1 TNT ON A PILE!"));

    TapAndSettle({0});
    Fill("Fuse", "x");
    // A fuse that is not a number keeps the popup open and the old fuse of 3 in the level.
    Click({"Close"});
    // A failed ASSERT here returns from the lambda only; the checks after WithCoinType would still
    // run.
    ASSERT_TRUE(popupIsOpen());
    EXPECT_THAT(level().tnt, ElementsAre(3));
    Click({"Remove"});
  });
  EXPECT_THAT(level().tnt, IsEmpty());
  EXPECT_EQ(pile(0).topCoin()->type, CoinType::Normal);
}

TEST_F(EditorTools, AFaultyGlassRowChangesNothing) {
  AddRuns(kRed, {0});
  AddGlass(0, "2,5,1");
  game.Click("Glass");
  TapAndSettle({0});
  // A wrong separator, a missing number, one number too large in each of the three places, and an
  // empty row. The stored panel must survive each of them.
  for (const char* row : {"2;5;1", "2,5", "2,46,1", "2,5,4", "31,5,1", ""}) {
    game.Click("GlassRow");
    game.Key("backspace");
    game.Type(row);
    Click({"Set"});
    ASSERT_TRUE(popupIsOpen()) << row;
    EXPECT_THAT(level().glassPanels, ElementsAre(PanelData{0, 2, 5, 1})) << row;
  }
  Click({"RemoveRow", "Add"});
  // Spaces after the commas are accepted, and so is a zero.
  game.Type("4, 0, 3");
  Click({"Set", "HideGlass"});
  EXPECT_THAT(level().glassPanels, ElementsAre(PanelData{0, 4, 0, 3}));
  // Hiding the glass only switches its object off; the panel is still in the level, as the line
  // above has checked.
  EXPECT_FALSE(pile(0).anchoredPanels.at(0)->object().activeSelf());
}

TEST_F(EditorTools, AColourThatLeavesATunnelIsRecounted) {
  AddRuns(kRed, {0});
  AddTunnel(0, "Light blue", 1);
  EXPECT_THAT(level().objectives, ElementsAre(kRed, kBlue));
  game.Click("Tunnel");
  TapAndSettle({0});
  // The tunnel's one coin, plus two, less one from either end, leaves one, and that one is red. So
  // blue falls to 0 and red rises from 5 to 6.
  Click({"ChipColor", "Red", "Add", "Add", "RemoveFromTop", "RemoveFromBottom", "Set"});
  EXPECT_EQ(CountOf(kBlue), 0);
  EXPECT_EQ(CountOf(kRed), 6);
  EXPECT_THAT(level().objectives, ElementsAre(kRed));

  TapAndSettle({0});
  Click({"Remove"});
  EXPECT_EQ(CountOf(kRed), 5);
}

TEST_F(EditorTools, ACoinTakesItsLinksWithItAndLeavesItsRunInOrder) {
  AddRuns(kRed, {0, 1, 2, 10, 11, 12, 15, 17});
  Link("Rope", 0, 1);
  Link("Chain", 0, 2);
  Link("Chain", 1, 0);
  Link("KeyLock", 0, 10);
  // This one coin is an end of the rope and the key lock and belongs to both chains, once as the
  // pile dragged from and once as the one dragged to. Removing it must clear all four links.
  RemoveCoin({0, 4});
  EXPECT_THAT(level().connections, IsEmpty());
  EXPECT_THAT(level().chains, IsEmpty());
  EXPECT_THAT(level().keyLocks, IsEmpty());

  // The former partners are free again, and a second pairing ends the first.
  Link("Rope", 1, 2);
  Link("KeyLock", 10, 11);
  Link("KeyLock", 12, 10);
  // Taking the bottom coin moves the rest of pile 1 down by one, so its rope must now be stored at
  // {1, 3} instead of {1, 4}.
  RemoveCoin({1, 0});
  EXPECT_THAT(level().connections, ElementsAre(CoinPair{{1, 3}, {2, 4}}));
  EXPECT_THAT(level().keyLocks, ElementsAre(CoinPair{{12, 4}, {10, 4}}));
  EXPECT_FALSE(pile(11).topCoin()->keyLock);

  SetCoinType("Ice", {15, 0});
  SetCoinType("TNT", {17, 0});
  pile(17).tnt->SetFuseTime(8);
  RemoveCoin({15, 0});
  RemoveCoin({17, 0});
  // Four TNT coins are left in pile 17. The click puts a plain coin above index 1, which splits
  // them into two runs, at 0 and 1 and at 3 and 4, both with the fuse of 8.
  With("Precise", [&] { ClickCoin({17, 1}); });
  EXPECT_EQ(pile(15).iceCubeList.at(0)->iceCoins.size(), 4u);
  // The rest of the run keeps its fuse, but the game has room for one TNT in a pile.
  EXPECT_THAT(level().tnt, ElementsAre(8, 8));
  SaveAs("1");
  EXPECT_THAT(log.text(),
              HasSubstr("Level 1 is not saved: \"coinType\"[17]: a pile holds at most one TNT run"));
  EXPECT_FALSE(std::filesystem::exists(PathOf("1")));
  // Goes from the top down so that the indices still to come stay right, and skips the plain coin
  // at 2.
  for (const int top : {4, 3, 1, 0}) RemoveCoin({17, top});
  EXPECT_THAT(level().tnt, IsEmpty());
}

TEST_F(EditorTools, WhatStandsBehindTallPilesCanBeReached) {
  game.Click("X5");
  for (int cell = 0; cell < kCellCount; ++cell) {
    // Seven taps of five coins are enough to bring a pile to kCellCapacity.
    for (int i = 0; i < 7; ++i) game.Tap(cell);
    ASSERT_EQ(pile(cell).count(), kCellCapacity) << cell;
  }
  game.Click("X5");
  // Runs backwards through the cells and presses "up" once at each change of row, so that both
  // ends of the next pile can be clicked.
  for (int cell = kCellCount - 1; cell >= 0; --cell) {
    RemoveCoin({cell, kCellCapacity - 1});
    RemoveCoin({cell, 0});
    EXPECT_EQ(pile(cell).count(), kCellCapacity - 2) << cell;
    if (cell > 0 && RowOf(cell - 1) < RowOf(cell)) game.Key("up");
  }
  EXPECT_EQ(CountOf(kBlue), kCellCount * (kCellCapacity - 2));
}

// Presses whatever is there, as a cat on the keyboard would.
class RandomEditing : public EditorTest, public testing::WithParamInterface<int> {
 protected:
  // A number from 0 to bound - 1. The bound must not be zero, which is why the callers check for
  // empty lists first.
  int Below(std::size_t bound) { return static_cast<int>(random_() % bound); }

  Vec2 AnyPointOfTheBoard() {
    const CellEditor& cell = pile(Below(kCellCount));
    if (!cell.coins.empty()) return PointOf({cell.index, Below(cell.coins.size())});
    // An empty pile has no coin to aim at, so the cell's own position serves.
    return ToWindow(Camera::main->WorldToScreenPoint(cell.object().position()));
  }

  void ClickAnyControl() {
    std::vector<std::string> controls = game.State()["controls"];
    // Saving and loading are left to the test, which compares the files before and after.
    for (const char* leaves : {"Load", "Restart", "PlayTest", "LevelNumber", "Save"})
      std::erase(controls, leaves);
    if (!controls.empty()) game.Click(controls[Below(controls.size())]);
  }

  // One tool at a time, or the first few would always win.
  void PickATool() {
    const LevelEditor& editor = *LevelEditor::Instance;
    // Precise stands here twice and so comes up twice as often as any other toggle.
    const std::array toggles{editor.toggleRope,        editor.toggleChain,  editor.toggleKeyLock,
                             editor.toggleColorChange, editor.toggleHammer, editor.toggleTunnel,
                             editor.toggleGlassPanel,  editor.toggleX5,     editor.togglePrecise,
                             editor.togglePrecise};
    for (const auto toggle : toggles) toggle->SetIsOn(false);
    // One draw covers both lists: numbers below kCoinTypeCount choose a coin type with every
    // toggle off, and the rest set the menu to 0 and switch on one toggle.
    const int pick = Below(toggles.size() + kCoinTypeCount);
    editor.dropDownMenu->SetValue(pick < kCoinTypeCount ? pick : 0);
    if (pick >= kCoinTypeCount) toggles[pick - kCoinTypeCount]->SetIsOn(true);
  }

  void WorkThePopup() {
    game.Settle();
    // Goes on until a chance click closes the popup. The typed rows mix values the glass popup
    // takes with ones it refuses, such as 46 in the middle.
    while (popupIsOpen()) {
      ClickAnyControl();
      const std::string row = fmt::format("{},{},{}", Below(12), Below(48), Below(4));
      game.Type(game.State()["popups"] == nlohmann::json{"EditorTNTPopup"} ? std::to_string(Below(9)) : row);
      game.Settle();
    }
  }

  // The same seed gives the same sequence of numbers, so a failing run can be repeated.
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomEditing, AlwaysLeavesAFileThatLoads) {
  AddRuns(kRed, {0, 1, 2, 5, 6, 7, 10, 11, 12, 15, 16, 17});
  AddRuns(kBlue, {0, 2, 3, 4, 6, 8, 9, 13, 14, 16});
  for (int round = 0; round < 3; ++round) {
    for (int step = 0; step < 250; ++step) {
      if (Below(5) == 0) PickATool();
      if (Below(6) == 0) game.Key(Below(2) == 0 ? "space" : EditPanel::kKeys[Below(4)]);
      if (Below(30) == 0) ClickAnyControl();
      Drag(AnyPointOfTheBoard(), AnyPointOfTheBoard());
      WorkThePopup();
    }
    Drag({}, {});  // closes a dropdown's list
    // Kept from before the save, because a refused save must leave the old file as it was.
    const std::string earlier = FileText("1");
    const std::string draft = WriteLevel(level());
    SaveAs("1");
    // A file that differs from the draft means that the save was refused, and then the status line
    // has to say so.
    if (FileText("1") != draft) {
      EXPECT_THAT(StatusLine::Instance->label->text(), HasSubstr("Level 1 is not saved: "));
      EXPECT_EQ(FileText("1"), earlier);
    }
    // Whatever the editor makes, it loads again, even what it would not save.
    std::ofstream(PathOf("2")) << draft;
    // The temporary stream above closed its file at the end of its own statement, so the whole
    // draft is on disk by now. The next round goes on from this loaded level.
    Load("2");
    ASSERT_EQ(WriteLevel(level()), draft);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditing, testing::Values(1, 2));

}  // namespace
}  // namespace tuppence
