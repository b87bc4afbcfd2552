#include "engine/host/gl/texture_preparer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <utility>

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

// On a thread that waits for it: one made as the fetch starts may hold up the frame's own.
StandbyThreads::Run StartFetching(const Texture& texture, std::future<std::vector<std::uint8_t>>& pixels) {
  auto task = std::make_shared<std::packaged_task<std::vector<std::uint8_t>()>>(texture.fetch);
  pixels = task->get_future();
  return Global<StandbyThreads>().Start([task](std::stop_token) { (*task)(); });
}

}  // namespace

TexturePreparer::TexturePreparer(GpuTextures& textures) : textures_(textures) {
  Global<StandbyThreads>().Prepare(1);
}

void TexturePreparer::Step() {
  if (fetch_) {
    if (Arrived(false)) LoadFetched(kBytesPerFrame);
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
      Fetch& fetch = fetch_.emplace(next, texture->version);
      fetch.fetching = StartFetching(*texture, fetch.pixels);
    } else {
      textures_.Get(*texture);
    }
    return;
  }
}

// A texture that has gone, as a page does for a new screen size, is drawn by no frame: nothing waits for it.
void TexturePreparer::Finish(const DrawList& list) {
  if (fetch_ && fetch_->texture && Draws(list, fetch_->texture.get()) && Arrived(true)) LoadFetched(SIZE_MAX);
}

bool TexturePreparer::Arrived(bool wait) {
  if (!fetch_->fetched) {
    if (!wait && fetch_->pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    fetch_->fetched = fetch_->pixels.get();
  }
  return true;
}

void TexturePreparer::LoadFetched(std::size_t bytes) {
  const Texture* texture = fetch_->texture.get();
  // A texture that has changed since, for another screen size, is loaded by the frame that draws it.
  if (!texture || texture->version != fetch_->version) {
    fetch_.reset();
    return;
  }
  if (!fetch_->copy.LoadSome(*texture, *fetch_->fetched, bytes)) return;
  textures_.Get(*texture, [&](GpuTexture& copy) { copy = std::move(fetch_->copy); });
  fetch_.reset();
}

}  // namespace tuppence
