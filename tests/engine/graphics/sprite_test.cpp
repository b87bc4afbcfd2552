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

TEST_F(SpriteTest, APageStaysWithinTheTextureSizeThatEveryPhoneTakes) {
  Global<Screen>().size = {1440, 2560};
  for (const char* name : {"shop/gift", "emblem/star", "icon/close", "ui/rounded"}) {
    const Vec2i size = Sprite(name).texture()->size;
    EXPECT_LE(std::max(size.x, size.y), 2048) << name;
  }
  EXPECT_EQ(Sprite("ui/rounded").texture()->size.x, 1728) << "a page that fits keeps its full detail";
}

TEST_F(SpriteTest, AnUnknownNameIsACaughtErrorAndAPlainRectangle) {
  EXPECT_EQ(Sprite("ui/missing"), Sprite());
  EXPECT_FALSE(Sprite("missing").texture());
  expectedErrors = 2;
}

}  // namespace
}  // namespace tuppence
