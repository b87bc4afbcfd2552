// What the board shows and sounds, where the position alone does not tell.

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rope_body.h"
#include "game/board/links/chain_fittings.h"
#include "game/board/links/rope.h"
#include "game/board/obstacles/glass_panel.h"
#include "game/foundation/current_game.h"
#include "game/foundation/sounds.h"
#include "scenarios/board/board_test.h"

namespace tuppence {
namespace {

using testing::ElementsAre;

class FeedbackTest : public BoardTest {
 protected:
  static Coin& CoinAt(CoinRef ref) { return *board().boardCells[ref.cell]->coins.at(ref.position); }
  // Piles grow towards smaller z, so a lifted coin has less z than the resting depth for its
  // index. The margin of 0.01 keeps rounding from counting as a lift.
  static bool IsLifted(const Coin& coin) {
    return coin.object().localPosition().z < PileDepth(coin.index) - 0.01f;
  }
  // The search result is used directly, so the type must have an entry in the definitions.
  static std::string ClipName(SoundType type) {
    return std::ranges::find(Sounds::Instance->definitions, type, &Sounds::SoundDefinition::type)->clip->name;
  }
  static Color ColorOf(const SceneObject& object) { return object.Get<MeshRenderer>()->materials[0]->color; }
};

TEST_F(FeedbackTest, ARefusalSoundsOnceAndWobblesWhatStandsInTheWay) {
  using L = SmallLevel;
  // The lists follow the order of CoinsOnBoard and name both the link's ends and what covers them.
  // In "glass" the panel lies at height 2 across cells 0 and 1, so the blue coin standing on it at
  // {1, 2} wobbles. In "rope" the partner {1, 1} is buried, so the two ends and the coin above the
  // partner wobble.
  const struct {
    const char* name;
    LevelData level;
    std::vector<CoinRef> wobbling;
  } cases[] = {{"shutter", L("RB", {{0, "1G 2R#"}}), {{0, 1}, {0, 2}}},
               {"glass", L("RB", {{0, "2R"}, {1, "2G 1B"}}).Glass(0, 2), {{1, 2}}},
               {"rope", L("RB", {{0, "1R"}, {1, "1Y 1G 1B"}}).Rope({0, 0}, {1, 1}), {{0, 0}, {1, 1}, {1, 2}}},
               {"rope under glass",
                L("RB", {{0, "1R"}, {1, "1G"}, {2, "2Y"}}).Glass(1, 1).Rope({0, 0}, {1, 0}),
                {{0, 0}, {1, 0}, {2, 1}}},
               {"key", L("RB", {{0, "1G"}, {1, "1B 1R? 1Y"}}).Key({0, 0}, {1, 1}), {{0, 0}, {1, 1}, {1, 2}}}};

  for (const auto& [name, level, wobbling] : cases) {
    SCOPED_TRACE(name);
    Play(level);
    // Drops what loading the level recorded, so that only the tap's own sound and vibration are
    // compared.
    game.recording = {};
    game.Tap(0);
    game.Wait(0.05);

    std::vector<CoinRef> lifted;
    for (const Coin* coin : board().CoinsOnBoard()) {
      if (IsLifted(*coin)) lifted.push_back({coin->ownerCell->index, coin->index});
    }
    EXPECT_EQ(lifted, wobbling);
    EXPECT_THAT(game.recording.sounds, ElementsAre(ClipName(SoundType::WrongTap)));
    EXPECT_THAT(game.recording.vibrations, ElementsAre(Vibration::Medium));

    game.Wait(0.3);
    for (const Coin* coin : board().CoinsOnBoard()) EXPECT_FALSE(IsLifted(*coin));
  }
}

// The pressed coin, 15@1, is the upper of two wanted reds under a green, so without its link it
// could be picked. The last two cases put the link or padlock on 15@0 instead, which shows that
// the whole run is checked and not just the pressed coin.
TEST_F(FeedbackTest, ThePickerRefusesARunThatItsLinksHoldBackAndSpendsNothing) {
  using L = SmallLevel;
  const L wanted("RB", {{15, "2R 1G"}, {0, "1B"}, {1, "1Y"}});
  const struct {
    const char* name;
    LevelData level;
  } cases[] = {{"frozen partner", L("RB", {{15, "2R 1G"}, {0, "1B*"}}).Rope({15, 1}, {0, 0})},
               {"shut partner", L("RB", {{15, "2R 1G"}, {0, "1B#"}}).Rope({15, 1}, {0, 0})},
               {"hidden partner", L("RB", {{15, "2R 1G"}, {0, "1B?"}}).Rope({15, 1}, {0, 0})},
               {"partner on TNT", L("RB", {{15, "2R 1G"}, {0, "1B!"}}).Rope({15, 1}, {0, 0}).Fuse(3)},
               {"padlocked partner", L(wanted).Rope({15, 1}, {0, 0}).Key({1, 0}, {0, 0})},
               {"anchor partner", L(wanted).Rope({15, 1}, {0, 0}).Chain({{0, 0}, {1, 0}})},
               {"key to a hidden padlock", L("RB", {{15, "2R 1G"}, {0, "1B?"}}).Key({15, 1}, {0, 0})},
               {"rope lower in the run", L("RB", {{15, "2R 1G"}, {0, "1B*"}}).Rope({15, 0}, {0, 0})},
               {"padlock lower in the run", L(wanted).Key({1, 0}, {15, 0})}};

  for (const auto& [name, level] : cases) {
    SCOPED_TRACE(name);
    Play(level);
    Do("CoinPicker");
    // Taken after the picker is armed, as is the cleared recording below, so both cover the
    // refused press alone.
    const std::string before = Position();
    game.recording = {};
    Do("15@1");

    EXPECT_EQ(Position(), before);
    EXPECT_THAT(game.recording.sounds, ElementsAre(ClipName(SoundType::WrongTap)));
    EXPECT_THAT(game.recording.vibrations, ElementsAre(Vibration::Medium));
    EXPECT_TRUE(board().boosterCoinPickerActivated());
    EXPECT_EQ(CurrentGame::boosterCount(BoosterType::CoinPicker), 99);
  }
}

// Only red is wanted, and the one red coin is padlocked until the key from cell 0 arrives. The
// picker therefore has nothing to offer at first, then exactly one coin, without being armed
// again.
TEST_F(FeedbackTest, TheArmedPickerFollowsTheBoard) {
  Play(SmallLevel("RB", {{15, "1R 1G"}, {0, "1Y"}}).Key({0, 0}, {15, 0}));
  game.Tap(0);
  game.Click("CoinPicker");  // while the key flies to its padlock
  game.Wait(0.1);
  EXPECT_TRUE(board().coinsToScale().empty());

  game.Settle();
  game.Wait(0.05);  // the board looks again in its next frame
  EXPECT_EQ(board().coinsToScale().size(), 1);
  EXPECT_NE(CoinAt({15, 0}).rendererLogo->materials[0], CoinAt({15, 1}).rendererLogo->materials[0]);
  Do("15@0");
  EXPECT_EQ(Position(), "box 1R | 1Y - - - | 15: 1G");
}

// Picking the red at height 0 lets the green fall from 1 to 0, while the panel at height 2 holds
// up the rest. Height 1 is then empty when the second red leaves from height 2, which is the gap
// that gets logged.
TEST_F(FeedbackTest, AGapUnderTheLeavingRunIsLoggedAndPlayGoesOn) {
  Play(SmallLevel("RB", {{15, "1R 1G 1R 1Y"}}).Glass(15, 2).Glass(15, 3));
  Do("CoinPicker 15@0");
  game.Wait(0.6);  // the picker's button comes back
  Do("CoinPicker 15@2");
  EXPECT_THAT(log.text(), testing::HasSubstr("No coin at height 1 of cell 15"));
  EXPECT_EQ(Position(), "box 2R | - - - - | 15: 1G 1Y glass=2 glass=3");
}

TEST_F(FeedbackTest, ARefusedRopeFlashesAndTightensAndRecoversEvenWhenRefusedAgainMeanwhile) {
  Play(SmallLevel("RB", {{0, "1R"}, {1, "1G 1B"}}).Rope({0, 0}, {1, 0}));
  const RopeBody& body = *CoinAt({0, 0}).rope->physicsRope;
  const Color plain = ColorOf(body.object());
  const float slack = body.stretchingScale;

  // The second refusal comes 0.15 after the first, before the rope has recovered. Since plain and
  // slack were read before either tap, the final checks fail if the second flash takes the
  // half-changed state as its resting state.
  for (int refusal = 0; refusal < 2; ++refusal) {
    game.Tap(0);
    game.Wait(0.15);
    EXPECT_LT(ColorOf(body.object()).g, plain.g);
    EXPECT_LT(body.stretchingScale, 0);
  }
  game.Wait(3);
  EXPECT_NEAR(ColorOf(body.object()).g, plain.g, 1e-5);
  EXPECT_NEAR(body.stretchingScale, slack, 1e-5);
}

TEST_F(FeedbackTest, TheHoldersWarnWhileAllAreTaken) {
  // Sixteen yellows fill the four holders as 5, 5, 5 and 1, so none is free. The red left in the
  // pile fits the box and keeps the level from being lost.
  Play(SmallLevel("RB", {{0, "1R 16Y"}}));
  const SceneObject& tray = *board().bufferBoard->cells[0]->smallBox;
  Do("0");
  game.WaitUntil([&] { return ColorOf(tray).g < 0.1f; }, "the warning");

  Do("ExtraBuffer");
  game.Wait(0.2);
  EXPECT_NEAR(ColorOf(tray).g, 1, 1e-5);
}

TEST_F(FeedbackTest, EachChainTakesItsShareOfTheAnchorsCovers) {
  Play(SmallLevel("RB", {{0, "1R"}, {1, "1G"}, {2, "1G"}, {15, "1G"}})
           .Chain({{0, 0}, {1, 0}, {2, 0}, {15, 0}}));
  const Coin& anchor = CoinAt({0, 0});
  const ChainCircle& circle = *anchor.chainCircle->Get<ChainCircle>();

  Do("1");
  // Two covers belong to a chain: four remain with two chains left, two with one, and the last
  // chain takes the whole circle with it.
  EXPECT_EQ(circle.GetEnabledChainCoverCount(), 4);
  Do("2");
  EXPECT_EQ(circle.GetEnabledChainCoverCount(), 2);
  Do("15");
  EXPECT_FALSE(anchor.chainCircle);
}

TEST_F(FeedbackTest, TheArmedPickerFadesTheGlassAndDimsWhatItMayNotTakeUntilItIsPutAway) {
  // Only the red at 15@0 can be picked. The green is not wanted, and the red at 15@2 is a free
  // top, which the picker ignores, so those two must share the dimmed material.
  Play(SmallLevel("RB", {{15, "1R 1G 1R"}}).Glass(15, 2));
  const GlassPanel& panel = *board().glassPanels[0];
  const float opacity = panel.GetAlpha();
  const auto looksAlike = [](CoinRef a, CoinRef b) {
    return CoinAt(a).rendererLogo->materials[0] == CoinAt(b).rendererLogo->materials[0];
  };

  Do("CoinPicker");
  EXPECT_NEAR(panel.GetAlpha(), 0.15f, 1e-5);
  EXPECT_TRUE(looksAlike({15, 1}, {15, 2}));
  EXPECT_FALSE(looksAlike({15, 0}, {15, 2}));

  // Clicking the armed picker again puts it away.
  Do("CoinPicker");
  EXPECT_NEAR(panel.GetAlpha(), opacity, 1e-5);
  EXPECT_TRUE(looksAlike({15, 0}, {15, 2}));
  EXPECT_EQ(CoinAt({15, 0}).object().localScale(), Vec3(1));
}

}  // namespace
}  // namespace tuppence
