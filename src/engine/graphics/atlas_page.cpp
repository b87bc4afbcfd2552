#include "engine/graphics/atlas_page.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <span>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/screen.h"

namespace tuppence {
namespace {

// The largest level has two pixels to the interface unit and takes three quarters of a page's memory.
// On a screen that is smaller than this either way, the next level is already sharp. No page is larger than
// OpenGL ES 3.0 promises to take, so every page can have its full detail.
constexpr Vec2i kScreenForFullDetail{720, 1280};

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

// tools/atlas describes the format. One read takes the whole level, and a run's copies are filled a word at a
// time: reading run by run cost more than the copies. Returns the part of `pixels` that is still to fill.
std::span<std::uint8_t> ReadLevel(std::istream& file, std::span<std::uint8_t> pixels) {
  std::vector<std::uint32_t> words(ReadWord(file));
  file.read(reinterpret_cast<char*>(words.data()), static_cast<std::streamsize>(words.size() * kWordBytes));
  if (!file) return pixels;
  for (std::size_t next = 0; next < words.size();) {
    const std::uint32_t counts = words[next++];
    const std::size_t stored = counts >> 16;
    const std::size_t copies = counts & 0xFFFF;
    if (stored == 0 || stored > words.size() - next || (stored + copies) * kWordBytes > pixels.size()) break;
    std::memcpy(pixels.data(), &words[next], stored * kWordBytes);
    next += stored;
    const std::uint32_t last = words[next - 1];
    for (std::size_t copy = 0; copy < copies; ++copy) {
      std::memcpy(&pixels[(stored + copy) * kWordBytes], &last, kWordBytes);
    }
    pixels = pixels.subspan((stored + copies) * kWordBytes);
  }
  return pixels;
}

// Of the page's own values rather than the page, so that a renderer may fetch it on another thread while the
// page goes away.
std::vector<std::uint8_t> ReadPagePixels(const std::filesystem::path& stem, int index, Vec2i size, int levels,
                                         int firstLevel) {
  std::vector<std::uint8_t> pixels(LevelBytes(size, firstLevel, levels));
  std::ifstream file(stem.string() + ".pixels", std::ios::binary);
  for (int level = 0; level < index * levels + firstLevel; ++level)
    file.seekg(ReadWord(file) * std::streamoff(kWordBytes), std::ios::cur);
  std::span<std::uint8_t> unfilled = pixels;
  for (int level = firstLevel; level < levels; ++level) unfilled = ReadLevel(file, unfilled);
  if (!file || !unfilled.empty()) Log::Error("Cannot read {}.pixels", stem.string());
  return pixels;
}

}  // namespace

AtlasPage::AtlasPage(std::filesystem::path stem, int index, Vec2i size, int levels)
    : stem_(std::move(stem)), index_(index), size_(size), levels_(levels) {}

AtlasFolder::AtlasFolder(std::string_view folder) {
  const std::filesystem::path stem = Global<Platform>().assetDir / "art" / folder;
  std::ifstream list(stem.string() + ".sprites");
  if (!list.is_open()) return;
  int levels = 0;
  float density = 1;
  int pageCount = 0;
  list >> levels >> density >> pageCount;
  for (int index = 0; index < pageCount; ++index) {
    Vec2i size{0};
    list >> size.x >> size.y;
    pages_.emplace_back(stem, index, size, levels);
  }

  SpriteData sprite;
  int index = 0;
  Vec2 corner;
  Vec2 extent;
  Vec4& border = sprite.border;
  while (list >> sprite.name >> index >> corner.x >> corner.y >> extent.x >> extent.y >> border.x >>
         border.y >> border.z >> border.w >> sprite.opaqueInside) {
    if (index < 0 || index >= pageCount) break;
    sprite.page = &pages_[index];
    const Vec2 pageSize(sprite.page->size());
    sprite.size = extent / density;
    sprite.uv = {corner / pageSize, (corner + extent) / pageSize};
    sprites_.emplace(sprite.name, sprite);
  }
  if (!list.eof()) Log::Error("Cannot read {}.sprites", stem.string());
}

const SpriteData* AtlasFolder::Find(std::string_view name) const {
  const auto entry = sprites_.find(name);
  return entry == sprites_.end() ? nullptr : &entry->second;
}

void AtlasFolder::FitToScreen() {
  for (AtlasPage& page : pages_) page.FitToScreen();
}

// A screen that has shrunk gives the larger level back, as a phone turns many times in a run. The detail
// comes with a texture of its own, so that the renderer lets go of its copy at the old detail at once, and
// loads the new one ahead where the old one was waiting to be.
Texture& AtlasPage::texture() {
  const Vec2i screen = Global<Screen>().size;
  const int firstLevel = screen.x >= kScreenForFullDetail.x && screen.y >= kScreenForFullDetail.y ? 0 : 1;
  if (!texture_ || texture_->size != size_ >> firstLevel) {
    auto renewed = std::make_unique<Texture>();
    renewed->size = size_ >> firstLevel;
    renewed->levels = levels_ - firstLevel;
    renewed->fetch = [stem = stem_, index = index_, size = size_, levels = levels_, firstLevel] {
      return ReadPagePixels(stem, index, size, levels, firstLevel);
    };
    if (texture_) Global<TexturesToPrepare>().Renew(*texture_, *renewed);
    texture_ = std::move(renewed);
  }
  return *texture_;
}

void AtlasPage::FitToScreen() {
  if (texture_) texture();
}

}  // namespace tuppence
