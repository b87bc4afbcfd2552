#include "engine/graphics/atlas_page.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <span>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/screen.h"

namespace tuppence {
namespace {

// The largest level has two pixels to the interface unit and takes three quarters of a page's memory.
// On a screen that is smaller than this either way, the next level is already sharp.
constexpr Vec2i kScreenForFullDetail{720, 1280};
// What OpenGL ES 3.0 promises. A page that is larger at full detail is loaded at the next level, which still
// has a pixel to the unit: the detail of a 1080 x 1920 screen.
constexpr int kLargestTexture = 2048;

constexpr std::size_t kWordBytes = 4;

std::size_t LevelBytes(Vec2i size, int firstLevel, int endLevel) {
  std::size_t bytes = 0;
  for (int level = firstLevel; level < endLevel; ++level)
    bytes += kWordBytes * (size.x >> level) * (size.y >> level);
  return bytes;
}

std::uint32_t ReadWord(std::istream& file) {
  std::uint32_t word = 0;
  file.read(reinterpret_cast<char*>(&word), kWordBytes);
  return word;
}

// tools/atlas describes the format. Returns the part of `pixels` that is still to fill.
std::span<std::uint8_t> ReadLevel(std::istream& file, std::span<std::uint8_t> pixels) {
  for (std::int64_t wordsLeft = ReadWord(file); wordsLeft > 0;) {
    const std::uint32_t counts = ReadWord(file);
    const std::size_t stored = (counts >> 16) * kWordBytes;
    const std::size_t end = stored + (counts & 0xFFFF) * kWordBytes;
    if (stored == 0 || end > pixels.size()) break;
    file.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(stored));
    for (std::size_t at = stored; at < end; at += kWordBytes) {
      std::memcpy(&pixels[at], &pixels[stored - kWordBytes], kWordBytes);
    }
    pixels = pixels.subspan(end);
    wordsLeft -= 1 + (counts >> 16);
  }
  return pixels;
}

}  // namespace

AtlasPage::AtlasPage(std::string_view folder) : stem_(Global<Platform>().assetDir / "art" / folder) {
  std::ifstream list(stem_.string() + ".sprites");
  float density = 1;
  list >> size_.x >> size_.y >> levels_ >> density;

  SpriteData sprite{.page = this};
  Vec2 corner;
  Vec2 extent;
  Vec4& border = sprite.border;
  while (list >> sprite.name >> corner.x >> corner.y >> extent.x >> extent.y >> border.x >> border.y >>
         border.z >> border.w) {
    sprite.size = extent / density;
    sprite.uv = {corner / Vec2(size_), (corner + extent) / Vec2(size_)};
    sprites_.emplace(sprite.name, sprite);
  }
}

const SpriteData* AtlasPage::Find(std::string_view name) const {
  const auto entry = sprites_.find(name);
  return entry == sprites_.end() ? nullptr : &entry->second;
}

Texture& AtlasPage::texture() {
  const Vec2i screen = Global<Screen>().size;
  int firstLevel = screen.x >= kScreenForFullDetail.x && screen.y >= kScreenForFullDetail.y ? 0 : 1;
  while (firstLevel + 1 < levels_ && std::max(size_.x, size_.y) >> firstLevel > kLargestTexture) ++firstLevel;
  // A screen that has shrunk gives the larger level back, as a phone turns many times in a run.
  if (texture_.size != size_ >> firstLevel) {
    texture_.size = size_ >> firstLevel;
    texture_.levels = levels_ - firstLevel;
    texture_.fetch = [this, firstLevel] { return ReadPixels(firstLevel); };
    ++texture_.version;
  }
  return texture_;
}

std::vector<std::uint8_t> AtlasPage::ReadPixels(int firstLevel) const {
  std::vector<std::uint8_t> pixels(LevelBytes(size_, firstLevel, levels_));
  std::ifstream file(stem_.string() + ".pixels", std::ios::binary);
  for (int level = 0; level < firstLevel; ++level)
    file.seekg(ReadWord(file) * std::streamoff(kWordBytes), std::ios::cur);
  std::span<std::uint8_t> unfilled = pixels;
  for (int level = firstLevel; level < levels_; ++level) unfilled = ReadLevel(file, unfilled);
  if (!file || !unfilled.empty()) Log::Error("Cannot read {}.pixels", stem_.string());
  return pixels;
}

}  // namespace tuppence
