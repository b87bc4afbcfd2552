#pragma once

#include <future>
#include <optional>
#include <vector>

#include "engine/host/gl/gpu_texture.h"
#include "engine/render/draw_list.h"

namespace tuppence {

// Loads the textures that will soon be drawn (Global<TexturesToPrepare>()) one at a time. A texture that
// fetches its pixels fetches them on a thread of its own, and the first frame to find them ready loads them,
// so that unpacking a page costs no frame its time.
class TexturePreparer {
 public:
  explicit TexturePreparer(GpuTextures& textures) : textures_(textures) {}

  // Once a frame, whether or not it draws.
  void Step();
  // Before a frame draws `list`, which cannot wait for pixels that are still on their way.
  void Finish(const DrawList& list);

 private:
  struct Fetch {
    Handle<Texture> texture;
    int version = 0;
    std::future<std::vector<std::uint8_t>> pixels;
  };

  void LoadFetched();

  GpuTextures& textures_;
  std::optional<Fetch> fetch_;
};

}  // namespace tuppence
