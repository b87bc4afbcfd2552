#include "engine/host/gl/texture_preparer.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/core/global.h"

namespace tuppence {
namespace {

bool Draws(const DrawList& list, const Texture* texture) {
  const auto isIt = [&](const auto& entry) { return entry.texture.get() == texture; };
  const auto decalIsIt = [&](const MeshDraw& draw) { return draw.style.decal.get() == texture; };
  return std::ranges::any_of(list.textures, isIt) ||
         std::ranges::any_of(std::array{&list.backdrop, &list.meshes}, [&](const MeshLayer* layer) {
           return std::ranges::any_of(layer->opaque, decalIsIt) ||
                  std::ranges::any_of(layer->seeThrough, decalIsIt);
         });
}

}  // namespace

void TexturePreparer::Step() {
  if (fetch_) {
    if (fetch_->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) LoadFetched();
    return;  // a frame carries one load at most
  }
  auto& waiting = Global<TexturesToPrepare>().waiting;
  while (!waiting.empty()) {
    const Handle<Texture> next = waiting.front();
    waiting.pop_front();
    const Texture* texture = next.get();
    // Each level asks again for the pages that it may show.
    if (!texture || textures_.Holds(*texture)) continue;
    if (texture->fetch) {
      fetch_ = Fetch{next, texture->version, std::async(std::launch::async, texture->fetch)};
    } else {
      textures_.Get(*texture);
    }
    return;
  }
}

void TexturePreparer::Finish(const DrawList& list) {
  if (fetch_ && Draws(list, fetch_->texture.get())) LoadFetched();
}

void TexturePreparer::LoadFetched() {
  Fetch fetch = std::move(*fetch_);
  fetch_.reset();
  const std::vector<std::uint8_t> pixels = fetch.pixels.get();
  const Texture* texture = fetch.texture.get();
  // A texture that has changed since, for another screen size, is loaded by the frame that draws it.
  if (!texture || texture->version != fetch.version) return;
  textures_.Get(*texture, [&](GpuTexture& copy) { copy.Load(*texture, pixels); });
}

}  // namespace tuppence
