/*
 * Packs sprites of known colours and checks the result: the number and size of the pages, and that
 * each sprite lies the right way up, apart from the others and inside a margin that repeats its
 * edge. Pack sorts the entries and writes their places into them, so the checks read the entries
 * afterwards and do not rely on the order of the input. OpaqueInside and the refusal of large
 * sprites are tested on their own.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "atlas/page.h"

namespace tuppence::atlas {
namespace {

// A sprite of one colour, told apart by its number, and with a clear corner to show which way up it went.
Entry Solid(int number, int width, int height) {
  Entry entry{.name = std::to_string(number), .border = "0 0 0 0", .bitmap = Bitmap(width, height)};
  // The number becomes the red value, so it must not exceed 255. The pixel at (0, 1) keeps this
  // colour, and the checks below compare with it.
  for (Bitmap::Pixel& pixel : entry.bitmap.pixels) pixel = {std::uint8_t(number), 0, 0, 255};
  entry.bitmap.at(0, 0) = {};
  return entry;
}

struct Rectangle {
  int left, top, right, bottom;
  bool Overlaps(const Rectangle& other) const {
    // Right and bottom lie just outside the rectangle, so two that only touch do not overlap.
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

TEST(Packing, SpreadsAFolderOverPagesThatStayWithinTheLimitAtEveryLevel) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> sizes;
    std::size_t pages;
  };
  // Sides are rounded up to a grid of 16 and gain a margin of 16 at both ends. So 700 x 500 takes
  // 736 x 544, which fits twice across and three times down. A width of 2016 takes 2048, and two
  // heights of 1000 take 2080, too much for one page.
  const std::vector<Case> cases = {
      {"a few that fit one page", {{600, 512}, {256, 256}, {100, 30}}, 1},
      {"twelve that six fill a page with", std::vector<std::pair<int, int>>(12, {700, 500}), 2},
      {"a sprite of a page's whole width, beside small ones",
       {{2016, 1000}, {2016, 1000}, {40, 40}, {17, 3}},
       2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::vector<Entry> entries;
    for (const auto& [width, height] : test.sizes)
      entries.push_back(Solid(std::ssize(entries) + 1, width, height));
    const std::vector<Bitmap> pages = Pack(entries);

    ASSERT_EQ(pages.size(), test.pages);
    for (const Bitmap& page : pages) {
      EXPECT_LE(std::max(page.width, page.height), kLongestSide);
      // So that every smaller level is exactly half, and the last still has a pixel.
      EXPECT_EQ(page.width % (1 << (kLevels - 1)), 0);
      EXPECT_EQ(page.height % (1 << (kLevels - 1)), 0);
    }

    ASSERT_EQ(entries.size(), test.sizes.size());
    std::vector<std::vector<Rectangle>> taken(pages.size());
    for (const Entry& entry : entries) {
      SCOPED_TRACE(entry.name);
      ASSERT_GE(entry.page, 0);
      ASSERT_LT(entry.page, std::ssize(pages));
      const Bitmap& page = pages[entry.page];
      const Rectangle place{entry.x, entry.y, entry.x + entry.bitmap.width, entry.y + entry.bitmap.height};
      // These stop the test when they fail, because the checks below read the page at this place
      // and one pixel to the right of it.
      ASSERT_GE(place.left, 1);
      ASSERT_GE(place.top, 1);
      ASSERT_LE(place.right, page.width - 1);
      ASSERT_LE(place.bottom, page.height - 1);
      for (const Rectangle& other : taken[entry.page]) EXPECT_FALSE(place.Overlaps(other));
      taken[entry.page].push_back(place);

      EXPECT_EQ(page.at(place.left, place.top), Bitmap::Pixel{}) << "the clear corner";
      // With the clear corner opposite, this rules out a sprite that is turned, mirrored or cut
      // short.
      EXPECT_EQ(page.at(place.right - 1, place.bottom - 1), entry.bitmap.at(0, 1)) << "the far corner";
      EXPECT_EQ(page.at(place.right, place.bottom - 1), entry.bitmap.at(0, 1))
          << "the margin repeats the edge";
    }
  }
}

// A panel of 200 pixels with rounded, clear corners and a border of 60: whatever a pixel of any level blends
// in where the inside is sampled must be opaque.
TEST(Packing, TellsWhetherASpriteIsOpaqueWithinItsBorder) {
  const auto panel = [](std::pair<int, int> clear) {
    Bitmap bitmap = Solid(1, 200, 200).bitmap;
    // Solid has already cleared (0, 0), so a case that passes {0, 0} adds no hole of its own.
    for (const auto& [x, y] :
         {std::pair(0, 0), std::pair(199, 0), std::pair(0, 199), std::pair(199, 199), clear})
      bitmap.at(x, y)[3] = 0;
    return bitmap;
  };
  struct Case {
    const char* what;
    std::pair<int, int> clear;
    int border;
    bool opaque;
  };
  // OpaqueInside widens the inside by twice the grid, 32 pixels. With a border of 60 it looks from
  // pixel 28 on, so a hole at 40 counts and one at 20 does not. Two borders of 100 use up all 200
  // pixels, and an empty inside is not opaque.
  const Case cases[] = {
      {"clear only at its corners", {0, 0}, 60, true},
      {"a hole in the middle", {100, 100}, 60, false},
      {"a hole in the border, within a level's reach", {40, 100}, 60, false},
      {"a hole in the border, beyond it", {20, 100}, 60, true},
      {"no border, so the corners count", {0, 0}, 0, false},
      {"a border that leaves nothing inside", {0, 0}, 100, false},
  };
  for (const Case& test : cases) {
    const int border = test.border;
    EXPECT_EQ(OpaqueInside(panel(test.clear), border, border, border, border), test.opaque) << test.what;
  }
}

TEST(Packing, RefusesASpriteLargerThanAnyPage) {
  // Shelve rejects the width and SplitStrip the height, so both are tried. 2040 rounds up to 2048
  // and takes 2080 with its margins.
  for (const auto& [width, height] : {std::pair(2040, 10), std::pair(10, 2040)}) {
    std::vector<Entry> entries;
    // A sprite that fits comes first, to show that a single large one fails the whole call.
    entries.push_back(Solid(1, 10, 10));
    entries.push_back(Solid(2, width, height));
    EXPECT_THROW(Pack(entries), std::runtime_error) << width << " x " << height;
  }
}

}  // namespace
}  // namespace tuppence::atlas
