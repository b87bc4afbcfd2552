#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace tuppence {

class AtlasPage;

struct SpriteData {
  std::string name;
  Vec2 size{1};
  Vec4 border{0};
  Rect uv{Vec2(0), Vec2(1)};
  AtlasPage* page = nullptr;
};

// The sprites of one folder of assets/art, as tools/atlas packed them.
class AtlasPage {
 public:
  // Reads the list of sprites alone. A folder that does not exist gives an empty page.
  explicit AtlasPage(std::string_view folder);
  AtlasPage(const AtlasPage&) = delete;
  AtlasPage& operator=(const AtlasPage&) = delete;

  const SpriteData* Find(std::string_view name) const;

  // With as much detail as the screen can show, and no more. Its pixels stay on disk.
  Texture& texture();

 private:
  std::vector<std::uint8_t> ReadPixels(int firstLevel) const;

  std::filesystem::path stem_;
  Vec2i size_{0};
  int levels_ = 0;
  std::map<std::string, SpriteData, std::less<>> sprites_;
  Texture texture_;
};

}  // namespace tuppence
