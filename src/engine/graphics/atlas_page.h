#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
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
  bool opaqueInside = false;  // within the border
  AtlasPage* page = nullptr;
};

// One page of a folder of assets/art, as tools/atlas packed it.
class AtlasPage {
 public:
  AtlasPage(std::filesystem::path stem, int index, Vec2i size, int levels);
  AtlasPage(const AtlasPage&) = delete;
  AtlasPage& operator=(const AtlasPage&) = delete;

  Vec2i size() const { return size_; }

  // With as much detail as the screen can show, and no more. Its pixels stay on disk.
  Texture& texture();
  // Gives a texture that has been asked for the detail of the screen now, drawn or not.
  void FitToScreen();

 private:
  std::filesystem::path stem_;
  int index_;
  Vec2i size_;
  int levels_;
  std::unique_ptr<Texture> texture_;
};

// The sprites of one folder of assets/art, on as many pages as they took.
class AtlasFolder {
 public:
  // Reads the list of sprites alone. A folder that does not exist has no sprites.
  explicit AtlasFolder(std::string_view folder);
  AtlasFolder(const AtlasFolder&) = delete;
  AtlasFolder& operator=(const AtlasFolder&) = delete;

  const SpriteData* Find(std::string_view name) const;
  std::deque<AtlasPage>& pages() { return pages_; }
  void FitToScreen();

 private:
  std::deque<AtlasPage> pages_;
  std::map<std::string, SpriteData, std::less<>> sprites_;
};

}  // namespace tuppence
