/*
 * Checks the rules of the game as tables of small levels, each with a script to play and the
 * position it must end in. One parameterised test runs every row through Play, Do and Position, so
 * a new rule needs a row and no code. The tables group the rows by theme and become separate
 * suites at the end. Piles are written from bottom to top, so the last run of a pile is the one a
 * tap takes, and heights count from 0 at the bottom.
 */
#include "scenarios/board/board_test.h"

namespace tuppence {
namespace {

struct Rule {
  const char* name;
  // The first string of a SmallLevel gives the colours of the boxes in the order they are served.
  // Links name their coins as {cell, height}. In Key the key comes first and its padlock second,
  // and in Chain the first coin is the anchor that the others hold.
  LevelData level;
  const char* script;
  // Compared as a whole with the text from Position, so a change to that format touches every row.
  // Example: 4R and then 3R fill one holder up to its five and spill two, which reads "5R 2R - -".
  const char* position;
};

class RulesTest : public BoardTest, public testing::WithParamInterface<Rule> {};

TEST_P(RulesTest, Holds) {
  Play(GetParam().level);
  Do(GetParam().script);
  EXPECT_EQ(Position(), GetParam().position);
}

// The suites use this text as the test's name, so a rule's name must be unique in its table and
// made of letters, digits and underscores.
void PrintTo(const Rule& rule, std::ostream* out) { *out << rule.name; }

using L = SmallLevel;

// clang-format off
const Rule kTravel[] = {
  {"RunSpillsIntoTheNextHolder", L("GB", {{0, "4R"}, {1, "1G 3R"}}), "0 1", "box 0G | 5R 2R - - | 1: 1G"},
  {"WhatDoesNotFitTheBoxStays", L("RB", {{0, "12R"}, {1, "6R"}}), "0 1", "box 0B | - - - - | 1: 3R"},
  {"HoldersEmptyIntoTheNewBox", L("RBG", {{0, "15R"}, {1, "7B"}, {2, "1G 2Y"}}), "1 2 0", "box 7B | - - 2Y - | 2: 1G"},
  {"HoldersAloneFillTheLastBox", L("RB", {{0, "15R"}, {1, "15B"}}), "1 0", "won"},
  {"SingleBoxLevel", L("R", {{0, "15R"}}), "0", "won"},
  {"OverflowLoses", L("GB", {{0, "18R"}, {1, "1G 2Y"}}), "0 1", "box 0G | 5R 5R 5R 3R | bin 2 | 1: 1G | lost Normal"},
  {"KeepPlayingReturnsTheBin", L("GB", {{0, "18R"}, {1, "1G 2Y"}}), "0 1 KeepPlaying 1",
   "box 0G | 5R 5R 5R 3R 2Y - | 1: 1G"},
  {"BinLossAfterAnIceLossIsNormal", L("GB", {{0, "18R"}, {1, "1G 2Y*"}}), "0 KeepPlaying 1",
   "box 0G | 5R 5R 5R 3R | bin 2 | 1: 1G | lost Normal"},
};

// A level is lost as soon as nothing can move it on, even with holders free. In
// KeysThatLockEachOther both tops are padlocked and each key lies beneath the other's padlock, so
// moving the last free coin ends it. The last two rows show that a booster which could still help
// keeps the level alive: the loss comes only after the second box has pulled the two blues, or the
// picker has taken the buried red. EmptiedWithBoxesLeft is lost at once, because no box wants its
// yellow.
const Rule kDeadBoards[] = {
  {"KeyOnAHiddenCoin", L("RB", {{0, "1G?"}, {1, "1R"}, {2, "1Y"}}).Key({0, 0}, {1, 0}), "2",
   "box 0R | 1Y - - - | 0: 1G? | 1: 1RL | lost Normal"},
  {"KeysThatLockEachOther", L("RB", {{0, "1G 1P"}, {1, "1O 1K"}, {2, "1Y"}}).Key({0, 0}, {1, 1}).Key({1, 0}, {0, 1}),
   "2", "box 0R | 1Y - - - | 0: 1G 1PL | 1: 1O 1KL | lost Normal"},
  {"KeyToAShutteredPadlock", L("RB", {{0, "1B"}, {1, "1Ro"}, {2, "1Y"}}).Key({0, 0}, {1, 0}), "2",
   "box 0R | 1Y - - - | 0: 1B | 1: 1R#L | lost Normal"},
  {"EmptiedWithBoxesLeft", L("RB", {{0, "1Y"}}), "0", "box 0R | 1Y - - - | lost Normal"},
  {"AliveUntilTheSecondBoxHasPulled", L("RB", {{0, "2B"}}), "0 DoubleHolder", "box 0R 2B | - - - - | lost Normal"},
  {"AliveUntilThePickerHasPicked",
   L("RB", {{0, "1R 1G 1P"}, {1, "1O 1K"}, {2, "1Y"}}).Key({0, 1}, {1, 1}).Key({1, 0}, {0, 2}), "2 CoinPicker 0@0",
   "box 1R | 1Y - - - | 0: 1G 1PL | 1: 1O 1KL | lost Normal"},
};

// Refused taps are not moves. In IceRefusesAndBreaksOnTheThirdMove both early taps on cell 0 are
// refused, and the ice breaks on the third tap that takes something from cell 1. In
// ShuttersTakeTurns only the tap on cell 2 turns the shutters. A fuse counts moves made while its
// TNT is on top: in TntCountsOnlyOnTop the first two taps leave it at 3 and the third brings it to
// 2. In FullPileDropsATunnelsCoin 29 coins remain, so one of the tunnel's three greens makes 30
// and the other two are gone.
const Rule kObstacles[] = {
  {"RevealUncoversOneColour", L("RB", {{0, "2G? 3B? 1R"}}), "0", "box 1R | - - - - | 0: 2G? 3B"},
  {"RevealLeavesOtherObstacles", L("RB", {{0, "2B# 2B? 1R"}, {1, "1Y"}}), "0 1",
   "box 1R | 1Y - - - | 0: 2B# 2B"},
  {"NoRevealDirectlyUnderAPanel", L("RB", {{0, "2B? 1R"}}).Glass(0, 2), "0", "box 1R | - - - - | 0: 2B?"},

  {"IceRefusesAndBreaksOnTheThirdMove", L("RB", {{0, "2R*"}, {1, "1G 1B 1Y 1B"}}), "0 1 1 0 1 0",
   "box 2R | 2B 1Y - - | 1: 1G"},
  {"IceUnderGlassIsNotHit", L("RB", {{0, "2R*"}, {1, "3G"}, {2, "1B 1Y 1B"}}).Glass(0, 2), "2 2 2",
   "box 0R | 2B 1Y - - | 0: 2R* glass=2 | 1: 3G glass=2"},
  {"IceGoesWithARunOfItsColour", L("RB", {{0, "1G 2R* 1R"}, {1, "1B 1Y"}}), "0 1 1", "box 3R | 1Y 1B - - | 0: 1G"},
  {"KeepPlayingBreaksTheWantedIce", L("RB", {{0, "2G*"}, {1, "2R*"}, {2, "1B"}}), "2 KeepPlaying",
   "box 0R | 1B - - - | 0: 2G* | 1: 2R"},

  {"ShuttersTakeTurns", L("RB", {{0, "2R#"}, {1, "2Go"}, {2, "1B"}}), "0 2 1", "box 0R | 1B - - - | 0: 2Ro | 1: 2G#"},
  {"ClosedShuttersLose", L("RB", {{0, "2Go"}, {1, "1B"}}), "1", "box 0R | 1B - - - | 0: 2G# | lost ShutterAlt"},
  {"KeepPlayingOpensShutters", L("RB", {{0, "1Y 2Go"}, {1, "1B"}}), "1 KeepPlaying", "box 0R | 1B - - - | 0: 1Y 2G"},

  {"TntCountsOnlyOnTop", L("RB", {{0, "5G! 1R"}, {1, "1Y 1B 1R"}}).Fuse(3), "1 0 1",
   "box 2R | 1B - - - | 0: 5G! fuse=2 | 1: 1Y"},
  {"TntUnderGlassStillCounts", L("RB", {{0, "2G!"}, {1, "3Y"}, {2, "1B"}}).Glass(0, 2).Fuse(3), "2",
   "box 0R | 1B - - - | 0: 2G! glass=2 fuse=2 | 1: 3Y glass=2"},
  {"TntBlowsAfterShowingOne", L("RB", {{0, "5G!"}, {1, "1B 1R"}}).Fuse(2), "1 1",
   "box 1R | 1B - - - | 0: 5G | lost Tnt"},
  {"TheFirstLossOfAMoveStands", L("RB", {{0, "20Y"}, {1, "1G"}, {2, "5B!"}}).Fuse(2), "0 1",
   "box 0R | 5Y 5Y 5Y 5Y | bin 1 | 2: 5B | lost Tnt"},
  {"KeepPlayingRestoresBlownCoins", L("RB", {{0, "1Y 5G!"}, {1, "1R"}}).Fuse(1), "1 KeepPlaying 0",
   "box 1R | 5G - - - | 0: 1Y"},
  {"TntLeavesUnderAPlainCoin", L("RB", {{0, "5R! 1R"}, {1, "1G 1B"}}).Fuse(1), "0 1", "box 6R | 1B - - - | 1: 1G"},

  {"TunnelFeedsRunByRun", L("RB", {{0, "1Y 1R"}}).Tunnel(0, "2G 1B"), "0", "box 1R | - - - - | 0: 2G 1Y tunnel=1"},
  {"TunnelWaitsForTheGlassOverItsPile", L("RB", {{0, "1R 1Y 2P"}, {1, "2O 1K"}}).Glass(0, 2).Tunnel(0, "2D"), "0 0 1",
   "box 0R | 2P 1K - - | 0: 2D 1R 1Y | 1: 2O"},
  {"FullPileDropsATunnelsCoin", L("RB", {{15, "29Y 1R"}}).Tunnel(15, "3G"), "15", "box 1R | - - - - | 15: 1G 29Y"},

  {"HammersCaseTheLastHolders", L("GY", {{0, "2R^ 1B^"}}), "0", "box 0G | 1B - - x | 0: 2R"},
  {"RefusedHammerIsSpentOnce", L("GY", {{0, "1R^"}, {1, "1R 1B^"}}).Rope({0, 0}, {1, 0}), "0 0",
   "box 0G | - - - x | 0: 1R | 1: 1R 1B"},

  {"HammerRunCarriesOverAndTheSpareHammerDoesNothing", L("GY", {{0, "1R^"}, {1, "1G 1R^"}}), "0 1",
   "box 0G | 2R - - - | 1: 1G"},
  {"GlassRefusesUntilItsLastCoinLeaves", L("RB", {{0, "2R"}, {1, "2G 1B"}}).Glass(0, 2), "0 1 0",
   "box 2R | 1B - - - | 1: 2G"},
  {"RunStopsAtGlass", L("RB", {{0, "3R"}, {1, "3G"}}).Glass(0, 2), "0",
   "box 1R | - - - - | 0: 2R glass=2 | 1: 3G glass=2"},
};

// Where the rope sits in the tapped run decides what a stuck partner does. On the top coin it
// refuses the tap, as in BuriedPartnerRefuses; lower down it tears and the run leaves alone, as in
// RopeToABuriedCoinOnlyTears. Two ropes between the same runs must not send a coin twice, hence
// "bin 4" for two reds and two greens. Fuses count down before a partner's departure can save the
// level: in PartnersTntCountsDownFirst the greens reach a holder and the level is still lost,
// while a fuse of 2 survives the same tap.
const Rule kLinks[] = {
  {"RopeSendsBothRuns", L("RB", {{0, "1Y 2R"}, {1, "3G"}}).Rope({0, 2}, {1, 2}), "0", "box 2R | 3G - - - | 0: 1Y"},
  {"BuriedPartnerRefuses", L("RB", {{0, "2R"}, {1, "1G 1B"}}).Rope({0, 1}, {1, 0}), "0",
   "box 0R | - - - - | 0: 2R | 1: 1G 1B"},
  {"FrozenPartnerRefuses", L("RB", {{0, "2R"}, {1, "1G*"}}).Rope({0, 1}, {1, 0}), "0", "box 0R | - - - - | 0: 2R | 1: 1G*"},
  {"PartnerUnderGlassRefuses", L("RB", {{0, "1G"}, {1, "2Y"}, {2, "2R"}}).Glass(0, 1).Rope({2, 1}, {0, 0}), "2",
   "box 0R | - - - - | 0: 1G glass=1 | 1: 2Y glass=1 | 2: 2R"},
  {"RopeToABuriedCoinOnlyTears", L("BR", {{0, "2R"}, {1, "1B 1G"}, {2, "15B"}}).Rope({0, 0}, {1, 0}), "0 2",
   "box 2R | - - - - | 1: 1B 1G"},
  {"TwoRopesSendEachCoinOnce", L("RB", {{0, "1Y 3R"}, {1, "3G"}}).Rope({0, 3}, {1, 2}).Rope({0, 2}, {1, 1}), "0",
   "box 3R | 3G - - - | 0: 1Y"},
  {"TwoRopesPutEachCoinInTheBinOnce",
   L("BP", {{0, "2R"}, {1, "2G"}, {2, "20Y"}}).Rope({0, 1}, {1, 1}).Rope({0, 0}, {1, 0}), "2 0",
   "box 0B | 5Y 5Y 5Y 5Y | bin 4 | lost Normal"},
  {"TwoRopesIntoTheBinAndBack",
   L("BP", {{0, "2R"}, {1, "2G"}, {2, "20Y"}}).Rope({0, 1}, {1, 1}).Rope({0, 0}, {1, 0}), "2 0 KeepPlaying 0",
   "box 0B | 5Y 5Y 5Y 5Y 2R - | 1: 2G"},
  {"PartnersTunnelSavesTheLevel", L("RB", {{0, "1R"}, {1, "5G"}, {2, "1Y*"}}).Rope({0, 0}, {1, 4}).Tunnel(1, "2B"), "0",
   "box 1R | 5G - - - | 1: 2B | 2: 1Y*"},
  {"PartnersTntIsDefused", L("RB", {{0, "1B 1R"}, {1, "5G!"}, {2, "1Y"}}).Rope({0, 1}, {1, 4}).Fuse(2), "0 0",
   "box 1R | 5G 1B - - | 2: 1Y"},
  {"PartnersTntCountsDownFirst", L("RB", {{0, "1B 1R"}, {1, "5G!"}}).Rope({0, 1}, {1, 4}).Fuse(1), "0",
   "box 1R | 5G - - - | 0: 1B | lost Tnt"},
  {"DepartedShutterDoesNotCount", L("RB", {{0, "1Ro 1R"}, {1, "1G 1B"}}).Rope({0, 0}, {1, 0}), "0 1",
   "box 2R | 1B - - - | 1: 1G"},
  // A rope from inside the tapped run brings its partner's run along only where a tap could take it, judged as
  // the tap finds the board; otherwise it only tears.
  {"PartnerShutAtTheTapStays", L("RB", {{0, "2R"}, {1, "2G#"}, {2, "1B"}}).Rope({0, 0}, {1, 0}), "0",
   "box 2R | - - - - | 1: 2Go | 2: 1B"},
  {"PartnerOpenAtTheTapGoes", L("RB", {{0, "2R"}, {1, "2Go"}, {2, "1B"}}).Rope({0, 0}, {1, 0}), "0",
   "box 2R | 2G - - - | 2: 1B"},
  {"PadlockedPartnerStays", L("RB", {{0, "2R"}, {1, "1G"}, {2, "1B"}}).Rope({0, 0}, {1, 0}).Key({2, 0}, {1, 0}), "0",
   "box 2R | - - - - | 1: 1GL | 2: 1B"},
  {"AnchorPartnerStays", L("RB", {{0, "2R"}, {1, "1G"}, {2, "1B"}}).Rope({0, 0}, {1, 0}).Chain({{1, 0}, {2, 0}}), "0",
   "box 2R | - - - - | 1: 1GC | 2: 1B"},
  {"PartnerFrozenAtTheTapStays", L("RB", {{0, "2R"}, {1, "1G*"}, {2, "1B 1Y"}}).Rope({0, 0}, {1, 0}), "2 2 0",
   "box 2R | 1Y 1B - - | 1: 1G"},
  {"AnchorFreedByTheSameRunStays", L("RB", {{0, "2R"}, {1, "2G"}}).Rope({0, 0}, {1, 0}).Chain({{1, 1}, {0, 1}}), "0",
   "box 2R | - - - - | 1: 2G"},
  {"PartnersOwnRopeStopsAtAShutter",
   L("RB", {{0, "1R"}, {1, "2G"}, {2, "1Y#"}}).Rope({0, 0}, {1, 1}).Rope({1, 0}, {2, 0}), "0",
   "box 1R | 2G - - - | 2: 1Yo"},

  {"AnchorWaitsForEveryChain", L("RB", {{0, "2R"}, {1, "1G"}, {2, "1B"}}).Chain({{0, 1}, {1, 0}, {2, 0}}), "1 0",
   "box 0R | 1G - - - | 0: 1R 1RC | 2: 1B"},
  {"LastChainFreesTheAnchor", L("RB", {{0, "1Y 2R"}, {1, "1G"}, {2, "1B"}}).Chain({{0, 2}, {1, 0}, {2, 0}}), "1 2 0",
   "box 2R | 1G 1B - - | 0: 1Y"},

  {"KeyOpensItsPadlock", L("RB", {{0, "1Y 2R"}, {1, "1G"}}).Key({1, 0}, {0, 2}), "0 1 0", "box 2R | 1G - - - | 0: 1Y"},
  {"KeyWaitsForAHiddenPadlock", L("RB", {{0, "1R? 1Y"}, {1, "1G"}}).Key({1, 0}, {0, 0}), "1",
   "box 0R | - - - - | 0: 1R?L 1Y | 1: 1G"},
};

// The second box serves the next colour beside the main one. In SecondBoxPullsHoldersAndTakesRopes
// it pulls two blues from the holder, then gets four more through the rope, which makes 6B. When
// it closes first it is not replaced, and when the main box closes first it takes over as the main
// one. A pick is not a move, so a fuse of 1 stays at 1 in PickIsNoMove. It takes the whole run
// whichever of its coins is pressed: 15@2 removes all five reds in PickDefusesTnt.
const Rule kBoosters[] = {
  {"ExtraSlotStandsBeforeTheCases", L("GY", {{0, "1R^"}}), "ExtraBuffer", "box 0G | - - - - x | 0: 1R"},
  {"SecondBoxPullsHoldersAndTakesRopes", L("RBG", {{0, "2B"}, {1, "1Y 3R"}, {2, "4B"}}).Rope({1, 3}, {2, 3}),
   "0 DoubleHolder 1", "box 3R 6B | - - - - | 1: 1Y"},
  {"SecondBoxClosesFirst", L("RBG", {{0, "15B"}, {1, "1G 3R"}}), "DoubleHolder 1 0", "box 3R | - - - - | 1: 1G"},
  {"SecondBoxBecomesTheMainOne", L("RBG", {{0, "1G 4B"}, {1, "15R"}}), "DoubleHolder 0 1", "box 4B | - - - - | 0: 1G"},

  {"PickIsNoMove", L("RB", {{15, "1G 2R 2B"}, {0, "5Y!"}}).Fuse(1), "CoinPicker 15@1",
   "box 2R | - - - - | 0: 5Y! fuse=1 | 15: 1G 2B"},
  {"PickerIgnoresAFreeTop", L("RB", {{15, "2R"}}), "CoinPicker 15", "box 0R | - - - - | 15: 2R"},
  {"PickerServesTheSecondBox", L("RBG", {{15, "2B 1G"}}), "DoubleHolder CoinPicker 15@0",
   "box 0R 2B | - - - - | 15: 1G"},
  {"PickerLeavesIceAlone", L("RB", {{15, "2R* 1G"}}), "CoinPicker 15@0", "box 0R | - - - - | 15: 2R* 1G"},
  {"PickerLeavesAPadlockedRunAlone", L("RB", {{15, "2R 1G"}, {0, "1B"}}).Key({0, 0}, {15, 1}), "CoinPicker 15@0",
   "box 0R | - - - - | 0: 1B | 15: 1R 1RL 1G"},
  {"PickUnderGlassLeavesAGap", L("RB", {{15, "2R 1G 1B"}}).Glass(15, 3), "CoinPicker 15@0 15 15",
   "box 2R | 1B 1G - -"},
  {"PickUnderTnt", L("RB", {{15, "2R 5G!"}}).Fuse(3), "CoinPicker 15@0", "box 2R | - - - - | 15: 5G! fuse=3"},
  {"PickDefusesTnt", L("RB", {{15, "5R! 1G"}}).Fuse(3), "CoinPicker 15@2", "box 5R | - - - - | 15: 1G"},
  {"PickTakesTheRopePartner", L("RB", {{15, "2R 1G"}, {0, "2B"}}).Rope({15, 1}, {0, 1}), "CoinPicker 15@1",
   "box 2R | 2B - - - | 15: 1G"},
  // A roped run is listed whole, but only when its highest coin is open to the picker.
  {"PickerLeavesARopedRunUnderAShutter", L("RB", {{15, "1R 1R# 1G"}, {0, "1B"}}).Rope({15, 0}, {0, 0}),
   "CoinPicker 15@0", "box 0R | - - - - | 0: 1B | 15: 1R 1R# 1G"},
  {"PickerLeavesAFrozenRopedRun", L("RB", {{15, "1R 1R* 1G"}, {0, "1B"}}).Rope({15, 0}, {0, 0}), "CoinPicker 15@0",
   "box 0R | - - - - | 0: 1B | 15: 1R 1R* 1G"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Travel, RulesTest, testing::ValuesIn(kTravel), testing::PrintToStringParamName());
// The first argument prefixes the test's name, so a single row can be run by a filter such as
// DeadBoards/RulesTest.Holds/KeyOnAHiddenCoin.
INSTANTIATE_TEST_SUITE_P(DeadBoards, RulesTest, testing::ValuesIn(kDeadBoards),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Obstacles, RulesTest, testing::ValuesIn(kObstacles),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Links, RulesTest, testing::ValuesIn(kLinks), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Boosters, RulesTest, testing::ValuesIn(kBoosters),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tuppence
