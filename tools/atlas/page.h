#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tuppence::atlas {

// Each level of a page is half as wide and high as the one before.
inline constexpr int kLevels = 5;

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
  std::string border;
  Bitmap bitmap;
  int x = 0;
  int y = 0;
};

// Gives every entry its place, and draws the page.
Bitmap Pack(std::vector<Entry>& entries);

Bitmap Halve(const Bitmap& bitmap);

std::vector<std::uint32_t> EncodeRuns(const Bitmap& bitmap);

}  // namespace tuppence::atlas
