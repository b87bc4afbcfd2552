#include "engine/host/gl/gpu_texture.h"

#include <cstdint>
#include <numeric>

#include "engine/host/gl/offscreen_surface.h"
#include "support/engine_test.h"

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

// Coverage is loaded as white ink with a level of half its size, a texel the mean of four; the rows told of
// are loaded again, and the smaller level's rows that they reach.
TEST_F(GpuTextureTest, CoverageIsLoadedAsWhiteInkWithASmallerLevelOfItsOwn) {
  Texture ink;
  ink.format = Texture::Format::Coverage;
  ink.size = {6, 6};
  ink.pixels.resize(36);
  std::iota(ink.pixels.begin(), ink.pixels.end(), std::uint8_t{0});
  ink.rowVersions.assign(6, 0);
  // The expected levels, from the coverage as the copy was last told of it.
  const auto levels = [](const std::vector<std::uint8_t>& coverage) {
    std::vector<std::uint8_t> whole, half;
    for (const std::uint8_t value : coverage) whole.insert(whole.end(), 4, value);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        const std::uint8_t* corner = &coverage[12 * y + 2 * x];
        half.insert(half.end(), 4,
                    static_cast<std::uint8_t>((corner[0] + corner[1] + corner[6] + corner[7] + 2) / 4));
      }
    }
    return std::pair{whole, half};
  };

  GpuTexture copy;
  copy.Load(ink);
  std::vector<std::uint8_t> told = ink.pixels;
  for (int change = 0; change < 2; ++change) {
    SCOPED_TRACE(change);
    EXPECT_EQ(ReadLevel(0, {6, 6}), levels(told).first);
    EXPECT_EQ(ReadLevel(1, {3, 3}), levels(told).second);
    // Row 3 is told of, and row 0 changes untold.
    std::fill_n(ink.pixels.begin() + 18, 6, std::uint8_t{200});
    ink.pixels[0] = 250;
    ink.rowVersions[3] = ++ink.version;
    std::copy_n(ink.pixels.begin() + 18, 6, told.begin() + 18);
    copy.Load(ink);
    copy.Bind();
  }
}

}  // namespace
}  // namespace tuppence
