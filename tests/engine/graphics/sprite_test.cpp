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

TEST_F(SpriteTest, AnUnknownNameIsACaughtErrorAndAPlainRectangle) {
  EXPECT_EQ(Sprite("ui/missing"), Sprite());
  EXPECT_FALSE(Sprite("missing").texture());
  expectedErrors = 2;
}

}  // namespace
}  // namespace tuppence
