#include "engine/ui/video_player.h"

#include <webp/demux.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/ui/painter.h"

namespace tuppence {

class VideoPlayer::Playback {
 public:
  explicit Playback(std::string clip) : clip_(std::move(clip)) {}

  Handle<Texture> FrameNow() {
    if (!std::exchange(opened_, true)) Open();
    const std::uint8_t* pixels = decoder_ ? DecodeUpToNow() : nullptr;
    if (pixels) {
      const std::size_t frameBytes = std::size_t{4} * texture_.size.x * texture_.size.y;
      std::copy_n(pixels, frameBytes, texture_.pixels.begin());
      if (texture_.levels > 1) HalveInto(texture_.pixels.data() + frameBytes);
      ++texture_.version;
    }
    return decoder_ ? &texture_ : nullptr;
  }

 private:
  void Open() {
    file_ = ReadFile(AssetPath(clip_)).value_or("");
    const WebPData data{reinterpret_cast<const std::uint8_t*>(file_.data()), file_.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_rgbA;  // premultiplied
    decoder_.reset(WebPAnimDecoderNew(&data, &options));
    WebPAnimInfo info;
    if (!decoder_ || !WebPAnimDecoderGetInfo(decoder_.get(), &info)) return Fail();
    texture_.size = Vec2i(info.canvas_width, info.canvas_height);
    // A level of half the size as well, so that the clip is sampled as the art's pages are: a software
    // renderer builds its code for each way of sampling, and a clip of its own would cost the frame that
    // opens it that build.
    const Vec2i half = texture_.size / 2;
    texture_.levels = half.x > 0 && half.y > 0 ? 2 : 1;
    texture_.pixels.resize(std::size_t{4} * (texture_.size.x * texture_.size.y + half.x * half.y));
  }

  // Each pixel of the second level is the mean of four of the first.
  void HalveInto(std::uint8_t* half) const {
    const std::uint8_t* full = texture_.pixels.data();
    const int width = texture_.size.x;
    for (int y = 0; y < texture_.size.y / 2; ++y) {
      for (int x = 0; x < width / 2; ++x) {
        for (int channel = 0; channel < 4; ++channel) {
          const auto at = [&](int dx, int dy) {
            return full[((2 * y + dy) * width + 2 * x + dx) * 4 + channel];
          };
          *half++ = static_cast<std::uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
        }
      }
    }
  }

  // Null while the last frame is still the right one.
  const std::uint8_t* DecodeUpToNow() {
    std::uint8_t* pixels = nullptr;
    while (Time::realTime() >= loopStart_ + frameEnd_) {
      if (!WebPAnimDecoderHasMoreFrames(decoder_.get())) {
        if (frameEnd_ <= 0) break;  // a still picture
        loopStart_ = Time::realTime() - std::fmod(Time::realTime() - loopStart_, frameEnd_);
        WebPAnimDecoderReset(decoder_.get());
      }
      int endMilliseconds = 0;
      if (!WebPAnimDecoderGetNext(decoder_.get(), &pixels, &endMilliseconds)) {
        Fail();
        return nullptr;
      }
      frameEnd_ = endMilliseconds / 1000.0;
    }
    return pixels;
  }

  void Fail() {
    Log::Warning("[VIDEO] Cannot play '{}'.", clip_);
    decoder_.reset();
  }

  std::string clip_;
  std::string file_;  // the decoder reads from it as it goes
  std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> decoder_{nullptr, WebPAnimDecoderDelete};
  Texture texture_;
  bool opened_ = false;
  double loopStart_ = Time::realTime();
  double frameEnd_ = 0;  // from the start of the loop
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() { playback_ = std::make_unique<Playback>(clip); }

void VideoPlayer::Stop() { playback_.reset(); }

Handle<Texture> VideoPlayer::frame() const { return playback_ ? playback_->FrameNow() : nullptr; }

void VideoPlayer::Draw(Painter& painter) const {
  const Handle<Texture> texture = frame();
  if (!texture) return;
  const Rect area = rectTransform().rect();
  const Vec2 stretch = area.size() / Vec2(texture->size);
  const Vec2 shown = stretch / std::max(stretch.x, stretch.y);
  painter.AddRect(area, {0.5f - shown / 2.f, 0.5f + shown / 2.f}, color, texture);
}

}  // namespace tuppence
