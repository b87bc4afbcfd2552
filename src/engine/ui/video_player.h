#pragma once

#include <memory>
#include <string>

#include "engine/core/tracked.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas_element.h"

namespace tuppence {

// Loops an animated WebP in real time, cropped to fill its object's rectangle. Each playback decodes on a
// thread of its own from `Play()` on, a frame or two ahead of the clock, so that the main thread never
// decodes. A run on a simulated clock that outruns the decoding can visit every player to ask for `frame()`.
class VideoPlayer final : public Graphic, public Tracked<VideoPlayer> {
 public:
  // Has a thread wait for the next playback: one made as the playback starts would slow that frame.
  static void PrepareDecoder();

  VideoPlayer();
  ~VideoPlayer() override;

  // Never waits: shows the newest decoded frame that is due, and nothing before the first.
  void Draw(Painter& painter) const override;

  // From the start. Stopping, or playing again, ends the decoding of the last playback within a frame's
  // decode.
  void Play();
  void Stop();
  bool isPlaying() const { return playback_ != nullptr; }

  // The picture of this moment, waiting for the decoder if it is behind; absent when stopped, or when the
  // clip cannot be read, which is logged.
  Handle<Texture> frame() const;

  std::string clip;  // below the asset folder: "clips/coin_picker.webp"

 private:
  class Playback;

  std::unique_ptr<Playback> playback_;
};

}  // namespace tuppence
