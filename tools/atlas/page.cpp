#include "page.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace tuppence::atlas {
namespace {

// One pixel of the smallest level. Sprites sit on this grid with this margin, so no level mixes neighbours.
constexpr int kGrid = 1 << (kLevels - 1);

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

// Zero when they do not fit on one page.
int TightestWidth(std::vector<Entry>& entries) {
  int best = 0;
  int leastArea = INT_MAX;
  for (int width = kGrid; width <= kLongestSide; width += kGrid) {
    const int height = Shelve(entries, width);
    if (height > kLongestSide || width * height >= leastArea) continue;
    best = width;
    leastArea = width * height;
  }
  return best;
}

// Shelves the entries on a strip of that width, and cuts it between shelves into pages of at most
// kLongestSide: the page of each entry, or nothing when one does not fit.
std::vector<int> SplitStrip(std::vector<Entry>& entries, int width) {
  if (Shelve(entries, width) == INT_MAX) return {};
  std::vector<int> pages;
  int page = 0;
  int pageTop = 0;
  int shelfTop = -1;
  for (const Entry& entry : entries) {
    const int top = entry.y - kGrid;
    if (top != shelfTop) {
      // The tallest comes first on a shelf.
      const int bottom = top + Footprint(entry.bitmap.height);
      if (bottom - top > kLongestSide) return {};
      if (bottom - pageTop > kLongestSide) {
        ++page;
        pageTop = top;
      }
      shelfTop = top;
    }
    pages.push_back(page);
  }
  return pages;
}

// The end of the page that starts at `first`.
std::size_t NextPage(const std::vector<int>& split, std::size_t first) {
  std::size_t end = first;
  while (end < split.size() && split[end] == split[first]) ++end;
  return end;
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

std::vector<Bitmap> Pack(std::vector<Entry>& entries) {
  std::ranges::stable_sort(entries, std::greater(), [](const Entry& entry) { return entry.bitmap.height; });
  std::vector<int> bestSplit;
  std::pair bestCost(INT_MAX, INT_MAX);  // pages, then pixels
  for (int width = kGrid; width <= kLongestSide; width += kGrid) {
    const std::vector<int> split = SplitStrip(entries, width);
    if (split.empty()) continue;
    int pixels = 0;
    for (std::size_t first = 0; first < entries.size();) {
      const std::size_t end = NextPage(split, first);
      std::vector<Entry> page(std::make_move_iterator(entries.begin() + first),
                              std::make_move_iterator(entries.begin() + end));
      const int pageWidth = TightestWidth(page);
      pixels += pageWidth * Shelve(page, pageWidth);
      std::ranges::move(page, entries.begin() + first);
      first = end;
    }
    if (const std::pair cost(split.back() + 1, pixels); cost < bestCost) {
      bestCost = cost;
      bestSplit = split;
    }
  }
  if (bestSplit.empty()) throw std::runtime_error("a sprite is larger than a page; split its drawing");

  std::vector<Entry> placed;
  std::vector<Bitmap> pages;
  for (std::size_t first = 0; first < entries.size();) {
    const std::size_t end = NextPage(bestSplit, first);
    std::vector<Entry> page(std::make_move_iterator(entries.begin() + first),
                            std::make_move_iterator(entries.begin() + end));
    const int width = TightestWidth(page);
    Bitmap& bitmap = pages.emplace_back(width, Shelve(page, width));
    for (Entry& entry : page) {
      entry.page = static_cast<int>(pages.size()) - 1;
      Paste(entry, bitmap);
      placed.push_back(std::move(entry));
    }
    first = end;
  }
  entries = std::move(placed);
  return pages;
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

bool OpaqueInside(const Bitmap& bitmap, int left, int top, int right, int bottom) {
  // A level's pixel blends the grid's square of pixels under it, and filtering reaches one more beyond. The
  // margin repeats the edge, as the clamp does.
  if (left + right >= bitmap.width || top + bottom >= bitmap.height) return false;
  const int reach = 2 * kGrid;
  const int x0 = std::max(left - reach, 0);
  const int y0 = std::max(top - reach, 0);
  const int x1 = std::min(bitmap.width - right + reach, bitmap.width);
  const int y1 = std::min(bitmap.height - bottom + reach, bitmap.height);
  if (x0 >= x1 || y0 >= y1) return false;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (bitmap.at(x, y)[3] != 255) return false;
    }
  }
  return true;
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
