#pragma once

#include "engine/ui/image.h"

namespace tuppence {

// Slides the pattern of the image on its object, which it makes a tiled one. Speeds are in tiles a second.
class ScrollTexture final : public Component {
 public:
  void Start() override;
  void Update() override;

  float scrollSpeedX = 0.5f;
  float scrollSpeedY = 0.5f;

 private:
  Handle<Image> image_;
};

}  // namespace tuppence
