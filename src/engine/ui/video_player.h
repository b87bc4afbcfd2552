#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/ui/canvas_element.h"

namespace tuppence {

// Loops an animated WebP in real time, cropped to fill its object's rectangle. Frames are decoded only when
// they are asked for, so a run without a screen never reads the file.
class VideoPlayer final : public Graphic {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  void Draw(Painter& painter) const override;

  // From the start.
  void Play();
  void Stop();
  bool isPlaying() const { return playback_ != nullptr; }

  // The picture of this moment; absent when stopped, or when the clip cannot be read, which is logged.
  Handle<Texture> frame() const;

  std::string clip;  // below the asset folder: "clips/coin_picker.webp"

 private:
  class Playback;

  std::unique_ptr<Playback> playback_;
};

}  // namespace tuppence
