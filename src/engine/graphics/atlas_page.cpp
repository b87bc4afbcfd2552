#include "engine/graphics/atlas_page.h"

#include <fstream>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/screen.h"

namespace tuppence {
namespace {

// The largest level has two pixels to the interface unit and takes three quarters of a page's memory.
// On a screen that is smaller than this either way, the next level is already sharp.
constexpr Vec2i kScreenForFullDetail{720, 1280};

std::size_t LevelBytes(Vec2i size, int firstLevel, int endLevel) {
  std::size_t bytes = 0;
  for (int level = firstLevel; level < endLevel; ++level)
    bytes += 4ul * (size.x >> level) * (size.y >> level);
  return bytes;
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
  const int firstLevel = screen.x >= kScreenForFullDetail.x && screen.y >= kScreenForFullDetail.y ? 0 : 1;
  if (texture_.size.x < size_.x >> firstLevel) LoadPixels(firstLevel);
  return texture_;
}

void AtlasPage::LoadPixels(int firstLevel) {
  texture_.size = size_ >> firstLevel;
  texture_.levels = levels_ - firstLevel;
  texture_.pixels.resize(LevelBytes(size_, firstLevel, levels_));
  ++texture_.version;

  std::ifstream file(stem_.string() + ".rgba", std::ios::binary);
  file.seekg(static_cast<std::streamoff>(LevelBytes(size_, 0, firstLevel)));
  file.read(reinterpret_cast<char*>(texture_.pixels.data()), std::ssize(texture_.pixels));
  if (!file) Log::Error("Cannot read {}.rgba", stem_.string());
}

}  // namespace tuppence
