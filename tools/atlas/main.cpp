// Packs rasterised sprites into as few pages as they fit. The build runs it for each folder of assets/art.
//
//   tuppence-atlas OUTPUT DENSITY SVG_FOLDER PNG_FOLDER NAME...
//
// OUTPUT.sprites is text: "levels density pages", a line "width height" for each page, and then for each
// sprite "name page x y width height" in pixels, its border "left top right bottom" in interface units, and 1
// if it is opaque within its border, else 0.
//
// OUTPUT.pixels is 32-bit words: the pages in turn, and of each page its levels, the largest first. A level
// is its length in words and then its runs.
// A run is a word with two counts, as many pixels as the upper half says, and stands for as many further
// copies of its last pixel as the lower half says. That suits flat art, and unpacks as fast as a copy.
#include <stb_image.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "page.h"

namespace tuppence::atlas {
namespace {

Bitmap ReadPng(const std::string& path) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(path.c_str(), &width, &height, nullptr, 4),
                                                        stbi_image_free);
  if (!bytes) throw std::runtime_error("cannot read " + path);
  Bitmap bitmap(width, height);
  std::memcpy(bitmap.pixels.data(), bytes.get(), bitmap.pixels.size() * sizeof(Bitmap::Pixel));
  for (Bitmap::Pixel& pixel : bitmap.pixels) {
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  return bitmap;
}

std::string ReadBorder(const std::string& svgPath) {
  std::ifstream svg(svgPath);
  for (std::string piece; std::getline(svg, piece, '"');) {
    if (piece.ends_with("data-border=") && std::getline(svg, piece, '"')) return piece;
  }
  return "0 0 0 0";
}

// A border is drawn at its size in interface units, so a unit here is worth as many pixels as the density.
bool OpaqueInside(const Entry& entry, float density) {
  std::istringstream units(entry.border);
  std::array<float, 4> border{};
  for (float& side : border) units >> side;
  const auto pixels = [&](float side) { return static_cast<int>(std::floor(side * density)); };
  return OpaqueInside(entry.bitmap, pixels(border[0]), pixels(border[1]), pixels(border[2]),
                      pixels(border[3]));
}

void WritePages(const std::string& output, const std::string& density, std::vector<Entry> entries) {
  std::vector<Bitmap> pages = Pack(entries);
  std::ofstream list(output + ".sprites");
  list << kLevels << ' ' << density << ' ' << pages.size() << '\n';
  for (const Bitmap& page : pages) list << page.width << ' ' << page.height << '\n';
  for (const Entry& entry : entries) {
    list << entry.name << ' ' << entry.page << ' ' << entry.x << ' ' << entry.y << ' ' << entry.bitmap.width
         << ' ' << entry.bitmap.height << ' ' << entry.border << ' '
         << OpaqueInside(entry, std::stof(density)) << '\n';
  }

  std::ofstream pixels(output + ".pixels", std::ios::binary);
  for (Bitmap& page : pages) {
    for (int level = 0; level < kLevels; ++level, page = Halve(page)) {
      std::vector<std::uint32_t> words = EncodeRuns(page);
      words.insert(words.begin(), static_cast<std::uint32_t>(words.size()));
      pixels.write(reinterpret_cast<const char*>(words.data()), std::ssize(words) * 4);
    }
  }
  if (!list.flush() || !pixels.flush()) throw std::runtime_error("cannot write " + output);
}

void Run(const std::vector<std::string>& arguments) {
  constexpr std::size_t kFirstName = 4;
  if (arguments.size() <= kFirstName)
    throw std::runtime_error("expected OUTPUT DENSITY SVG_FOLDER PNG_FOLDER NAME...");
  std::vector<Entry> entries;
  for (std::size_t i = kFirstName; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    entries.push_back({.name = name,
                       .border = ReadBorder(arguments[2] + '/' + name + ".svg"),
                       .bitmap = ReadPng(arguments[3] + '/' + name + ".png")});
  }
  WritePages(arguments[0], arguments[1], std::move(entries));
}

}  // namespace
}  // namespace tuppence::atlas

int main(int argc, char** argv) {
  try {
    tuppence::atlas::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "tuppence-atlas: " << error.what() << '\n';
    return 1;
  }
}
