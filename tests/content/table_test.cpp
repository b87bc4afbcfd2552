/*
 * Runs the board's content in a live engine: which parts of a coin are drawn as it is covered or
 * turned, where coins that overflow the bin come to rest, and how long effects live. The fixture
 * sets up a camera and a board, and the tests move scene objects about and then look at the
 * outcome.
 */
#include "content/board/table.h"

#include "content/board/board_content.h"
#include "content/board/coin_model.h"
#include "engine/graphics/particle_system.h"
#include "game/board/landing.h"
#include "game/foundation/game_config.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

class TableTest : public EngineTest {
 protected:
  TableTest() {
    RegisterBoardContent();
    AddTableCamera();
    board = AddBoard();
  }

  // Stacks the coins on one fixed cell, the lowest at index 0.
  Cell& Pile(int height) {
    Cell& cell = *board->boardCells[6];
    for (int i = 0; i < height; ++i) cell.AddCoin(CoinColor::Red, CoinType::Normal);
    return cell;
  }

  // SkippedParts is a bit mask with one bit for each part, and a set bit means that the part is
  // left out. With a mask of 4, part 2 is hidden and part 1 is shown.
  static bool Shows(const Coin& coin, CoinRenderer::Part part) {
    return (coin.rendererLogo->SkippedParts() >> part & 1) == 0;
  }

  Handle<Board> board;
};

// Covered, it shows its edge folded into one band that reaches up to the upper coin's foot.
TEST_F(TableTest, ACoinsFaceIsLeftOutOnlyWhileAnotherLiesSquarelyOnIt) {
  const Cell& pile = Pile(2);
  const Coin& lower = *pile.coins[0];
  SceneObject& upper = pile.coins[1]->object();
  // The front edge and the folded edge stand in for each other, so one must be drawn and the other
  // left out; drawing both or neither fails.
  const auto showsOnly = [](const Coin& coin, CoinRenderer::Part edge) {
    return Shows(coin, edge) && !Shows(coin, edge == CoinRenderer::kFrontEdge ? CoinRenderer::kFoldedEdge
                                                                              : CoinRenderer::kFrontEdge);
  };
  EXPECT_TRUE(Shows(*pile.coins[1], CoinRenderer::kFace));
  EXPECT_TRUE(showsOnly(*pile.coins[1], CoinRenderer::kFrontEdge));

  const Vec3 rest = upper.localPosition();
  // Each of these alone must be enough to bring the lower coin's face back. Lifting goes towards
  // negative z, which is up from the table.
  const std::pair<const char*, std::function<void()>> disturbances[] = {
      {"lifted", [&] { upper.SetLocalPosition(rest - Vec3(0, 0, 0.05f)); }},
      {"shaken", [&] { upper.SetLocalPosition(rest + Vec3(0.03f, 0, 0)); }},
      {"narrowed",
       [&] {
         upper.SetLocalScale({0.9f, 0.9f, 1});
       }},
      {"blown up", [&] { upper.SetLocalScale(0); }},
      {"tipped", [&] { upper.SetLocalRotation(Euler(10, 0, 0)); }},
      {"hidden", [&] { upper.SetActive(false); }},
  };
  for (const auto& [name, disturb] : disturbances) {
    // Undoes the previous disturbance in full, so that they do not add up. The two checks that
    // follow also prove that the lower coin is folded away again once the upper one is back in
    // place.
    upper.SetLocalPosition(rest).SetLocalRotation(kNoRotation).SetLocalScale(1).SetActive(true);
    EXPECT_FALSE(Shows(lower, CoinRenderer::kFace));
    EXPECT_TRUE(showsOnly(lower, CoinRenderer::kFoldedEdge));
    disturb();
    EXPECT_TRUE(Shows(lower, CoinRenderer::kFace)) << name;
    EXPECT_TRUE(showsOnly(lower, CoinRenderer::kFrontEdge)) << name;
  }
}

TEST_F(TableTest, ACoinThatTurnsOverShowsItsUnderside) {
  Coin& coin = *Pile(1).topCoin();
  EXPECT_FALSE(Shows(coin, CoinRenderer::kLowerFace));
  // Two full turns about different axes and one that stops 20 degrees short: the underside must
  // show as soon as it faces up, not just when the coin lies flat.
  for (const Vec3 angles : {Vec3(180, 0, 0), Vec3(0, 180, 0), Vec3(-160, 0, 0)}) {
    coin.object().SetLocalRotation(Euler(angles));
    EXPECT_TRUE(Shows(coin, CoinRenderer::kLowerFace));
    EXPECT_FALSE(Shows(coin, CoinRenderer::kFoldedEdge));
  }
}

TEST_F(TableTest, CoinsThatOverflowComeToRestInViewAndAboveTheHolders) {
  BufferCell& bin = Instantiate<BufferCell>(gameConfig().trashCanPrefab, &board->object());
  bin.object().SetPosition({0.75f, 5.58f, 0}).SetRotation(HolderRotation());
  const Cell& pile = Pile(20);
  for (const Handle<Coin> coin : pile.coins) {
    coin->object().SetParent(&*bin.coinTargetTransform);
    LandInBin(*coin);
    // The coins arrive a tenth of a second apart, so later ones land while earlier ones may still
    // be moving.
    RunFor(0.1);
  }
  RunFor(4);
  for (const Handle<Coin> coin : pile.coins) {
    EXPECT_TRUE(Camera::main->column().Contains(Camera::main->WorldToScreenPoint(coin->position())));
    // The bin was placed at z 0 and up is negative, so a coin at rest must stay below zero.
    EXPECT_LT(coin->position().z, 0);
  }
}

TEST_F(TableTest, EffectsShowSomethingAndThenRemoveThemselves) {
  const GameConfig& config = gameConfig();
  for (const Template& recipe : {config.smokePrefab, config.chainPSSmallPrefab, config.nukePrefab,
                                 config.glassShatter, config.iceShatter, board->confetti}) {
    // The handle turns false once the effect's object is destroyed, which is what the last check
    // waits for.
    const Handle<SceneObject> effect = Instantiate(recipe, Vec3(0));
    RunFrames(2);
    EXPECT_GT(effect->Get<ParticleSystem>()->particleCount(), 0) << recipe.name;
    // This is also the limit on an effect's life: one that lasts much beyond four seconds fails.
    RunFor(4);
    EXPECT_FALSE(effect) << recipe.name;
  }
}

}  // namespace
}  // namespace tuppence
