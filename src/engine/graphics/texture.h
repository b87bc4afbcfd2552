#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace tuppence {

// The renderer uploads the pixels when it first meets the texture, and again when `version` has changed.
struct Texture : Object {
  enum class Format { Rgba, Coverage };  // four bytes with premultiplied alpha, or one byte of white ink

  Format format = Format::Rgba;
  Vec2i size{0};
  std::vector<std::uint8_t> pixels;  // the top row first; texture coordinate (0, 0) is the top left corner
  int levels = 1;                    // `pixels` goes on with ever smaller copies, each half as wide and high
  int version = 0;
  // For a texture that grows a few rows at a time: the version at which each row last changed, so that the
  // renderer loads only the rows newer than its copy. Left empty, any change may touch any row.
  std::vector<int> rowVersions;
  bool repeats = false;

  // If set, gives the pixels in place of `pixels`, so that only the renderer's copy takes up memory. It may
  // be called on another thread, so it holds what it reads rather than point at it.
  std::function<std::vector<std::uint8_t>()> fetch;
};

// Textures that will soon be drawn; reach it as Global<TexturesToPrepare>(). The renderer loads one at a time
// ahead of need, fetching its pixels off the frame's thread, so that the frame that first draws one does not
// carry it, and no frame carries more than one upload.
struct TexturesToPrepare {
  std::deque<Handle<Texture>> waiting;

  void Add(Texture& texture) {
    if (std::ranges::find(waiting, Handle<Texture>(texture)) == waiting.end()) waiting.emplace_back(texture);
  }
  // Where `old` waits, `renewed` takes its place.
  void Renew(const Texture& old, Texture& renewed) {
    const auto place = std::ranges::find(waiting, old.id(), &Handle<Texture>::id);
    if (place != waiting.end()) *place = renewed;
  }
};

}  // namespace tuppence
