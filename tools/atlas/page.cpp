#include "page.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <functional>
#include <stdexcept>

namespace tuppence::atlas {
namespace {

// One pixel of the smallest level. Sprites sit on this grid with this margin, so no level mixes neighbours.
constexpr int kGrid = 1 << (kLevels - 1);
// A page within what OpenGL ES 3.0 promises keeps its full detail on a large screen; the game halves a larger
// one.
constexpr int kPromisedSide = 2048;
constexpr int kLongestSide = 4096;

int Footprint(int length) { return (length + kGrid - 1) / kGrid * kGrid + 2 * kGrid; }

// Fills shelves from the top, and returns the height they take; INT_MAX when the width is too small.
int Shelve(std::vector<Entry>& entries, int width) {
  int x = 0;
  int top = 0;
  int bottom = 0;
  for (Entry& entry : entries) {
    const int across = Footprint(entry.bitmap.width);
    if (across > width) return INT_MAX;
    if (x + across > width) {
      x = 0;
      top = bottom;
    }
    entry.x = x + kGrid;
    entry.y = top + kGrid;
    x += across;
    bottom = std::max(bottom, top + Footprint(entry.bitmap.height));
  }
  return bottom;
}

// Zero when nothing fits.
int TightestWidth(std::vector<Entry>& entries, int longestSide) {
  int best = 0;
  int leastArea = INT_MAX;
  for (int width = kGrid; width <= longestSide; width += kGrid) {
    const int height = Shelve(entries, width);
    if (height > longestSide || width * height >= leastArea) continue;
    best = width;
    leastArea = width * height;
  }
  return best;
}

// The margin repeats the edge, so that a sprite that is stretched or tiled does not fade there.
void Paste(const Entry& entry, Bitmap& page) {
  const Bitmap& sprite = entry.bitmap;
  for (int y = -kGrid; y < Footprint(sprite.height) - kGrid; ++y) {
    for (int x = -kGrid; x < Footprint(sprite.width) - kGrid; ++x) {
      page.at(entry.x + x, entry.y + y) =
          sprite.at(std::clamp(x, 0, sprite.width - 1), std::clamp(y, 0, sprite.height - 1));
    }
  }
}

}  // namespace

Bitmap Pack(std::vector<Entry>& entries) {
  std::ranges::stable_sort(entries, std::greater(), [](const Entry& entry) { return entry.bitmap.height; });
  int width = TightestWidth(entries, kPromisedSide);
  if (width == 0) width = TightestWidth(entries, kLongestSide);
  if (width == 0) throw std::runtime_error("the sprites do not fit on one page; split the folder");
  Bitmap page(width, Shelve(entries, width));
  for (const Entry& entry : entries) Paste(entry, page);
  return page;
}

Bitmap Halve(const Bitmap& bitmap) {
  Bitmap half(bitmap.width / 2, bitmap.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        const auto source = [&](int right, int down) {
          return bitmap.at(2 * x + right, 2 * y + down)[channel];
        };
        half.at(x, y)[channel] = (source(0, 0) + source(1, 0) + source(0, 1) + source(1, 1) + 2) / 4;
      }
    }
  }
  return half;
}

std::vector<std::uint32_t> EncodeRuns(const Bitmap& bitmap) {
  constexpr std::uint32_t kMaxCount = 0xFFFF;
  std::vector<std::uint32_t> words;
  const auto end = bitmap.pixels.end();
  for (auto next = bitmap.pixels.begin(); next != end;) {
    const std::size_t counts = words.size();
    words.emplace_back();
    std::uint32_t stored = 0;
    do {
      words.push_back(std::bit_cast<std::uint32_t>(*next++));
    } while (++stored < kMaxCount && next != end && *next != next[-1]);
    std::uint32_t copies = 0;
    for (; copies < kMaxCount && next != end && *next == next[-1]; ++next) ++copies;
    words[counts] = stored << 16 | copies;
  }
  return words;
}

}  // namespace tuppence::atlas
