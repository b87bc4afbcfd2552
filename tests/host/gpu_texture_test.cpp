#include "engine/host/gl/gpu_texture.h"

#include <cstdint>
#include <numeric>

#include "engine/host/gl/offscreen_surface.h"
#include "support/engine_test.h"
#include "support/test_textures.h"

namespace tuppence {
namespace {

class GpuTextureTest : public EngineTest {
 protected:
  GpuTextureTest() {
    page.size = {16, 8};
    page.levels = 3;  // 16 by 8, 8 by 4 and 4 by 2
    pixels.resize(4 * (16 * 8 + 8 * 4 + 4 * 2));
    std::iota(pixels.begin(), pixels.end(), std::uint8_t{1});
    page.fetch = [copy = pixels] { return copy; };
  }

  // The pixels of one level of the bound texture.
  static std::vector<std::uint8_t> ReadLevel(int level, Vec2i size) {
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    const GlFramebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    std::vector<std::uint8_t> read(4 * size.x * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    return read;
  }

  OffscreenSurface surface;  // for its context
  Texture page;
  std::vector<std::uint8_t> pixels;
};

// Rows of one level are loaded until the share is spent, and a level is not shared with the next.
TEST_F(GpuTextureTest, APageLoadedAShareAtATimeIsThePageLoadedWhole) {
  struct Case {
    std::size_t share;
    int calls;
  };
  for (const auto& [share, calls] : {Case{SIZE_MAX, 1}, {100, 4 + 1 + 1}, {64, 8 + 2 + 1}, {1, 8 + 4 + 2}}) {
    SCOPED_TRACE(share);
    GpuTexture copy;
    int made = 1;
    while (!copy.LoadSome(page, pixels, share) && made < 100) ++made;
    EXPECT_EQ(made, calls);

    copy.Bind();
    auto level = pixels.begin();
    for (int index = 0; index < page.levels; ++index) {
      const Vec2i size = page.size >> index;
      const auto end = level + 4 * size.x * size.y;
      EXPECT_EQ(ReadLevel(index, size), std::vector<std::uint8_t>(level, end)) << "level " << index;
      level = end;
    }
  }
}

// From the first change on, a page loaded whole is loaded again only where it was told that it changed.
TEST_F(GpuTextureTest, APageLoadsOnlyTheRowsThatItToldOfFromItsFirstChangeOn) {
  Texture ink;
  MakeCoveragePage(ink, {4, 4}, 10);
  GpuTexture copy;
  copy.Load(ink);

  std::fill_n(ink.pixels.begin() + 8, 4, std::uint8_t{200});
  ink.rowVersions[2] = ++ink.version;
  ink.pixels[0] = 250;  // untold
  copy.Load(ink);
  const std::vector<std::uint8_t> read = ReadLevel(0, ink.size);  // as red, whatever the swizzle
  for (int texel = 0; texel < 16; ++texel) EXPECT_EQ(read[4 * texel], texel / 4 == 2 ? 200 : 10) << texel;
}

}  // namespace
}  // namespace tuppence
