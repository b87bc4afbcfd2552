#include "engine/graphics/sprite.h"

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

using SpriteTest = EngineTest;

int AlphaAt(const Sprite& sprite, Vec2 place) {
  const Texture& texture = *sprite.texture();
  const Vec2i pixel = glm::mix(sprite.uv().min, sprite.uv().max, place) * Vec2(texture.size);
  return texture.fetch().at(4 * (pixel.y * texture.size.x + pixel.x) + 3);
}

TEST_F(SpriteTest, KeepsItsDrawingsMeasuresAndHasTheDetailThatTheScreenShows) {
  const Sprite sprite("ui/rounded");
  EXPECT_EQ(sprite.size(), Vec2(64));
  EXPECT_EQ(sprite.border(), Vec4(30));

  for (const auto& [screen, pixelsAcross] :
       {std::pair(Vec2i(540, 960), 64), std::pair(Vec2i(1080, 1920), 128), std::pair(Vec2i(960, 540), 64)}) {
    Global<Screen>().size = screen;
    EXPECT_NEAR(sprite.uv().size().x * sprite.texture()->size.x, pixelsAcross, 0.01);
    EXPECT_EQ(AlphaAt(sprite, Vec2(0.5f)), 255);
    EXPECT_EQ(AlphaAt(sprite, Vec2(0.03f)), 0);
  }
}

TEST_F(SpriteTest, AFolderTooLargeForOnePageKeepsItsFullDetailOnSeveral) {
  Global<Screen>().size = {1440, 2560};
  // The first and the last sprite that each folder's list names, which the packer puts on different pages.
  for (const auto& [first, last] :
       {std::pair("shop/no_ads", "shop/awning"), std::pair("feature/chain", "feature/tunnel")}) {
    SCOPED_TRACE(first);
    const Handle<Texture> firstPage = Sprite(first).texture();
    const Handle<Texture> lastPage = Sprite(last).texture();
    EXPECT_NE(firstPage, lastPage);
    for (const Sprite sprite : {Sprite(first), Sprite(last)}) {
      const Vec2i size = sprite.texture()->size;
      EXPECT_LE(std::max(size.x, size.y), 2048);
      EXPECT_NEAR(sprite.uv().size().x * size.x, 2 * sprite.size().x, 0.01) << "two pixels to the unit";
      const std::vector<std::uint8_t> pixels = sprite.texture()->fetch();
      const Vec2i from = sprite.uv().min * Vec2(size);
      const Vec2i to = sprite.uv().max * Vec2(size);
      int mostOpaque = 0;
      for (int x = from.x; x < to.x; ++x) {
        mostOpaque = std::max<int>(mostOpaque, pixels.at(4 * ((from.y + to.y) / 2 * size.x + x) + 3));
      }
      EXPECT_EQ(mostOpaque, 255) << "a drawing, read from its own page";
    }
  }
}

TEST_F(SpriteTest, PreparingAFolderQueuesEachOfItsPagesOnce) {
  // Without a renderer nothing takes them off, and every level asks again.
  for (int level = 0; level < 3; ++level) Sprite::Prepare("shop");
  Sprite::Prepare("missing");
  EXPECT_THAT(Global<TexturesToPrepare>().waiting,
              testing::ElementsAre(Sprite("shop/no_ads").texture(), Sprite("shop/awning").texture()));
}

// As a phone turns: the page at full detail must go even where nothing draws it at the smaller size, and the
// renderer must still load it ahead if it was asked to.
TEST_F(SpriteTest, APageGivesBackItsFullDetailAsTheScreenShrinksWhetherOrNotItIsDrawn) {
  const Sprite drawn("ui/rounded");
  const Sprite waiting("shop/no_ads");
  Global<Screen>().size = {1080, 1920};
  const Handle<Texture> fullyDrawn = drawn.texture();
  const Handle<Texture> fullyWaiting = waiting.texture();
  const Vec2i fullSize = fullyWaiting->size;
  waiting.Prepare();

  Global<Screen>().size = {540, 960};
  RunFrames(1);
  EXPECT_FALSE(fullyDrawn);
  EXPECT_FALSE(fullyWaiting);
  EXPECT_EQ(waiting.texture()->size, fullSize / 2);
  EXPECT_THAT(Global<TexturesToPrepare>().waiting, testing::ElementsAre(waiting.texture()));
}

TEST_F(SpriteTest, AnUnknownNameIsACaughtErrorAndAPlainRectangle) {
  EXPECT_EQ(Sprite("ui/missing"), Sprite());
  EXPECT_FALSE(Sprite("missing").texture());
  expectedErrors = 2;
}

}  // namespace
}  // namespace tuppence
