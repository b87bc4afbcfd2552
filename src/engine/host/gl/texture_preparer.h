#pragma once

#include <future>
#include <optional>
#include <vector>

#include "engine/core/standby_threads.h"
#include "engine/host/gl/gpu_texture.h"
#include "engine/render/draw_list.h"

namespace tuppence {

// Loads the textures that will soon be drawn (Global<TexturesToPrepare>()) one at a time. A texture that
// fetches its pixels fetches them on a thread that waits for it, and the frames that find them ready load
// them a share at a time, so that neither unpacking a page nor loading it costs one frame all its time.
class TexturePreparer {
 public:
  explicit TexturePreparer(GpuTextures& textures);

  // Once a frame, whether or not it draws.
  void Step();
  // Before a frame draws `list`, which cannot wait for pixels that are still on their way.
  void Finish(const DrawList& list);

 private:
  // Loading a page whole cost a software renderer 0.75 ms a megabyte.
  static constexpr std::size_t kBytesPerFrame = 512 * 1024;

  struct Fetch {
    Handle<Texture> texture;
    int version = 0;
    std::future<std::vector<std::uint8_t>> pixels;
    StandbyThreads::Run fetching;  // after the pixels, so that it ends before them
    std::optional<std::vector<std::uint8_t>> fetched;
    GpuTexture copy;  // joins the others once whole
  };

  bool Arrived(bool wait);
  void LoadFetched(std::size_t bytes);

  GpuTextures& textures_;
  std::optional<Fetch> fetch_;
};

}  // namespace tuppence
