// A level ends once: what ends it races nothing, and nothing is bought or moved after it is certain.

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "game/board/board.h"
#include "game/meta/level/feature.h"
#include "game/meta/result/result_popup.h"
#include "scenarios/meta/meta_scenario.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lets tests act while coins or boxes are still moving. A test sets a level up with Play, taps
// without settling, then calls AwaitResult, which stops at the moment the screen opens.
class Outcome : public MetaScenario {
 protected:
  // Taps without waiting for the board, as a quick player does.
  void TapQuickly(const std::vector<int>& cells) {
    // No Settle between taps, so a later tap can land while the coins of an earlier one are still
    // in flight.
    for (const int cell : cells) {
      game.Tap(cell);
      game.Wait(0.1);
    }
  }

  // Runs until a result screen opens, and checks that nothing on the board is still under way behind it.
  void AwaitResult() {
    game.WaitUntil([] { return ResultPopup::ActivePopup.get() != nullptr; }, "a result");
    // Checked before Settle, which would let a leftover movement finish and so hide it.
    EXPECT_TRUE(Board::Instance->isSettled()) << "the board moves behind the result";
    game.Settle();
  }
};

// The levels rest on two numbers: 15 coins of its colour fill a box, and 20 coins fill the holders
// without a loss. Where 20Y is tapped in setUp no room is left, so the lone 1G goes to the bin. If
// one move brings both ends the win stands; with two taps the earlier one decides.
TEST_F(Outcome, WhatEndsALevelInOneMoveOrInTheAirIsDecidedOnceAWinOverALoss) {
  struct Case {
    const char* name;
    LevelData level;
    std::vector<int> setUp;  // settled
    std::vector<int> quickTaps;
    std::vector<std::string> reasons;
  };
  const std::vector<Case> cases{
      {"the bomb goes off on the tap that fills the last box",
       SmallLevel("R", {{0, "15R"}, {1, "5G!"}}).Fuse(1),
       {},
       {0},
       {"success"}},
      {"the last box's rope partner falls into the bin",
       SmallLevel("R", {{0, "20Y"}, {1, "15R"}, {2, "1G"}}).Rope({1, 14}, {2, 0}),
       {0},
       {1},
       {"success"}},
      {"a coin in the bin, then the last box",
       SmallLevel("R", {{0, "20Y"}, {1, "1G"}, {2, "15R"}}),
       {0},
       {1, 2},
       {"Normal"}},
      {"the last box, then a coin for the bin",
       SmallLevel("R", {{0, "20Y"}, {1, "1G"}, {2, "15R"}}),
       {0},
       {2, 1},
       {"success"}},
  };
  for (const Case& race : cases) {
    SCOPED_TRACE(race.name);
    // The journal keeps growing through the loop, so the events from before this round are counted
    // and skipped below. In the second case earlier is 1, and the tail from index 1 must hold
    // exactly one reason.
    const std::size_t earlier = LevelEndReasons().size();
    Play(race.level);
    for (const int cell : race.setUp) TapAndSettle({cell});
    TapQuickly(race.quickTaps);
    AwaitResult();
    // Gives a second ending time to be reported, or a second popup time to open.
    game.Wait(3);
    const Names reasons = LevelEndReasons();
    EXPECT_EQ(Names(reasons.begin() + static_cast<long>(earlier), reasons.end()), race.reasons);
    EXPECT_EQ(CurrentGame::lifeLost(), race.reasons.back() != "success");
    EXPECT_THAT(popups(), ElementsAre("ResultPopup"));
  }
}

// The first red box has its 15 coins and is leaving when the second tap comes. The new coins must
// leave their cell and count for the second box, or the level could not be won.
TEST_F(Outcome, ABoxOnItsWayOutDoesNotServeTheNextBoxOfItsColour) {
  Play(SmallLevel("RR", {{0, "15R"}, {1, "15R"}}));
  game.Tap(0);
  game.WaitUntil([] { return Board::Instance->boxes().colors().size() == 1; }, "the first lid to close");
  // Guards the window the test needs: one colour left in the list and its box not yet in place.
  // With the box already there, the tap below would prove nothing.
  ASSERT_TRUE(Board::Instance->nextObjectiveLoading());
  EXPECT_FALSE(Board::Instance->isOutcomeCertain());
  game.Tap(1);
  AwaitResult();
  EXPECT_EQ(board()["outcome"], "won");
  EXPECT_EQ(board()["cells"][1]["coins"], nlohmann::json::array());
}

// Three losing rounds and two winning ones press a booster between the deciding tap and the
// result. The stock of 3 is set once, so a booster spent in an early round would show in the later
// ones too.
TEST_F(Outcome, NoBoosterIsSpentOnceTheEndIsCertain) {
  for (int type = 0; type < kBoosterTypeCount; ++type) CurrentGame::SetBoosterCount(BoosterType(type), 3);
  const LevelData level = SmallLevel("RB", {{0, "20Y"}, {1, "3G"}, {2, "15R"}, {3, "15B"}});
  for (const bool wins : {false, true}) {
    std::vector<const char*> boosters{"ExtraBuffer", "CoinPicker"};
    if (!wins) boosters.push_back("DoubleHolder");  // the last box has no second one to bring
    for (const char* booster : boosters) {
      SCOPED_TRACE(testing::Message() << booster << (wins ? " as the last box fills" : " as a coin falls"));
      Play(level);
      TapAndSettle({0});
      if (wins) TapAndSettle({2});
      if (wins) {
        game.Tap(3);
        // Together these mean that no box is left and none is coming: the win is certain although
        // its screen has not opened.
        game.WaitUntil([] {
          return Board::Instance->boxes().colors().empty() && !Board::Instance->nextObjectiveLoading();
        });
      } else {
        game.Tap(1);
        game.Wait(0.1);
      }
      game.Click(booster);
      AwaitResult();
      for (int type = 0; type < kBoosterTypeCount; ++type)
        EXPECT_EQ(CurrentGame::boosterCount(BoosterType(type)), 3);
      EXPECT_FALSE(Board::Instance->boosterCoinPickerActivated());
      EXPECT_EQ(board()["outcome"], wins ? "won" : "lost");
    }
  }
  EXPECT_THAT(Events("booster_used"), IsEmpty());
}

// With a stock of 0 the button leads to an offer. Buy is pressed after the board has called the
// end certain, so the purchase itself has to be refused.
TEST_F(Outcome, NoBoosterIsBoughtOnceTheEndIsCertain) {
  CurrentGame::SetBoosterCount(BoosterType::ExtraBuffer, 0);
  Play(SmallLevel("RB", {{0, "1G"}, {1, "2Y*"}}));
  game.Tap(0);
  game.Click("ExtraBuffer");
  game.WaitUntil([] { return Board::Instance->isOutcomeCertain(); }, "the ice to leave no move");
  game.Click("Buy");
  game.Settle();
  EXPECT_EQ(CurrentGame::money(), kMoney);
  EXPECT_EQ(CurrentGame::boosterCount(BoosterType::ExtraBuffer), 0);
}

// Without a renderer the pages stay queued, so the queue shows what has been asked for.
TEST_F(Outcome, PlaysPagesAreAskedForAsItOpensAndTheResultScreensOnceTheirEndIsCertain) {
  const auto& waiting = Global<TexturesToPrepare>().waiting;
  // Compares whole pages, so two sprites that share a page cannot be told apart here.
  const auto queued = [&](Handle<Texture> page) { return std::ranges::find(waiting, page) != waiting.end(); };
  const auto spriteQueued = [&](std::string_view sprite) { return queued(Sprite(sprite).texture()); };
  // The win's screen shows it, from a page of the features' own.
  const auto nextFeatureQueued = [&] {
    // Looked up afresh at each call because a win moves the level number on. With no feature left
    // to come, the answer is false.
    const Feature* next = NextFeature(Level::Instance->features, Level::selectedIndex());
    return next && queued(next->icon.texture());
  };
  struct Case {
    const char* name;
    std::vector<int> taps;
    const char* needed;
    const char* notNeeded;
    bool showsFeature;
  };
  for (const Case& end : {Case{"a win", {kWinningCell}, "result/dial", "loss/full", true},
                          Case{"a loss", {0, 0, 0, 1, 1}, "loss/full", "result/dial", false}}) {
    SCOPED_TRACE(end.name);
    // Pages queued by the win would otherwise still be waiting in the loss round and fail its
    // notNeeded check.
    Global<TexturesToPrepare>().waiting.clear();
    Play();
    game.Wait(1);
    EXPECT_TRUE(spriteQueued("shop/awning"));
    EXPECT_TRUE(spriteQueued("sky/pattern")) << "the shop's sky";
    EXPECT_TRUE(spriteQueued("fx/spark")) << "the effects of the first taps";
    EXPECT_FALSE(spriteQueued(end.needed)) << "asked for while the level is open";
    EXPECT_FALSE(nextFeatureQueued()) << "asked for while the level is open";
    for (const int cell : end.taps) TapAndSettle({cell});
    EXPECT_TRUE(spriteQueued(end.needed));
    EXPECT_FALSE(spriteQueued(end.notNeeded));
    EXPECT_EQ(nextFeatureQueued(), end.showsFeature);
    game.Settle();
  }
}

}  // namespace
}  // namespace tuppence
