#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tuppence::atlas {

// Each level of a page is half as wide and high as the one before.
inline constexpr int kLevels = 5;
// What OpenGL ES 3.0 promises for the side of a texture, so every page loads at its full detail anywhere.
inline constexpr int kLongestSide = 2048;

struct Bitmap {
  using Pixel = std::array<std::uint8_t, 4>;  // RGBA, premultiplied

  Bitmap(int width, int height) : width(width), height(height), pixels(1ul * width * height) {}
  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

  int width;
  int height;
  std::vector<Pixel> pixels;
};

struct Entry {
  std::string name;
  std::string border;  // left, top, right and bottom, in interface units
  Bitmap bitmap;
  int page = 0;
  int x = 0;
  int y = 0;
};

// Gives every entry its page and its place there, and draws the pages. A folder takes as few pages as it
// can, none of them wider or higher than kLongestSide; a sprite too large for any page throws.
std::vector<Bitmap> Pack(std::vector<Entry>& entries);

Bitmap Halve(const Bitmap& bitmap);

// Whether every level shows the part within the border wholly opaque, wherever it is sampled: the border is
// in pixels, and a pixel of the smallest level reaches this far across it.
bool OpaqueInside(const Bitmap& bitmap, int left, int top, int right, int bottom);

std::vector<std::uint32_t> EncodeRuns(const Bitmap& bitmap);

}  // namespace tuppence::atlas
