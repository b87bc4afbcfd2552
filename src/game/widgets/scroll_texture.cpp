/*
 * Computes the offset afresh from the total time instead of adding to it each frame: at speed 0.5,
 * three seconds give 1.5 tiles.
 */
#include "game/widgets/scroll_texture.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace tuppence {

void ScrollTexture::Start() {
  image_ = object().Get<Image>();
  if (!image_) return Log::Error("ScrollTexture script requires Image component");
  image_->type = Image::Type::Tiled;
  image_->preserveAspect = false;
}

void ScrollTexture::Update() {
  if (image_) image_->tileOffset = Vec2(scrollSpeedX, scrollSpeedY) * static_cast<float>(Time::time());
}

}  // namespace tuppence
