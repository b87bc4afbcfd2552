#pragma once

#include <webp/mux.h>

#include <filesystem>
#include <memory>

#include "engine/host/gl/picture.h"

namespace tuppence {

// Collects one part of a row of pictures into a looping WebP. Failures throw std::runtime_error.
class ClipEncoder {
 public:
  ClipEncoder(Vec2i topLeft, Vec2i size, double frameSeconds);

  void Add(const Picture& picture);
  void Save(const std::filesystem::path& path);

 private:
  int elapsedMilliseconds() const;

  Vec2i topLeft_;
  Vec2i size_;
  double frameSeconds_;
  int frameCount_ = 0;
  std::unique_ptr<WebPAnimEncoder, void (*)(WebPAnimEncoder*)> encoder_{nullptr, WebPAnimEncoderDelete};
};

}  // namespace tuppence
