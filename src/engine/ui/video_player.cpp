#include "engine/ui/video_player.h"

#include <webp/demux.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <stop_token>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/standby_threads.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/ui/painter.h"

namespace tuppence {
namespace {

// Decoded frames waiting behind the one on show: the next, ready before it is due. The decoder holds the one
// after it in its own canvas until there is room.
constexpr std::size_t kFramesAhead = 1;
constexpr double kForever = std::numeric_limits<double>::infinity();

using Pixels = std::vector<std::uint8_t>;

// A decoded picture, both levels, and when it is on show, in seconds from the start of play.
struct Frame {
  double start = 0;
  double end = 0;
  Pixels pixels;
};

// Each pixel of the second level is the mean of four of the first.
void Halve(const std::uint8_t* full, Vec2i size, std::uint8_t* half) {
  for (int y = 0; y < size.y / 2; ++y) {
    for (int x = 0; x < size.x / 2; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        const auto at = [&](int dx, int dy) {
          return full[((2 * y + dy) * size.x + 2 * x + dx) * 4 + channel];
        };
        *half++ = static_cast<std::uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
      }
    }
  }
}

}  // namespace

// The worker reads the clip and decodes it in order, looping, into frames that it hands over through
// `ready_`. The main thread swaps the one due into `texture_`, whose pixels the worker never touches, and
// gives the pixels it replaces back for the worker to decode into.
class VideoPlayer::Playback {
 public:
  explicit Playback(std::string clip)
      : clip_(std::move(clip)),
        path_(AssetPath(clip_)),
        worker_(Global<StandbyThreads>().Start([this](std::stop_token stop) { Decode(stop); })) {}

  // `wait`: the frame due now exactly, waiting for the worker if need be; else the newest decoded one due.
  Handle<Texture> FrameNow(bool wait) {
    const double now = Time::realTime() - startTime_;
    if (now < shownUntil_) return &texture_;
    std::optional<Frame> due;
    {
      std::unique_lock lock(mutex_);
      target_ = now;
      // Whether `due` is the frame of this moment; a frame already past is dropped for a later one.
      const auto takeDue = [&] {
        while (!ready_.empty() && ready_.front().start <= now) {
          if (due) Recycle(std::move(due->pixels));
          due = std::move(ready_.front());
          ready_.pop_front();
          room_.notify_one();
          if (due->end > now) return true;
        }
        return false;
      };
      if (wait) {
        decoded_.wait(lock, [&] { return takeDue() || failed_; });
      } else {
        takeDue();
      }
      if (failed_) return nullptr;
      if (due) {
        texture_.size = size_;
        texture_.levels = levels_;
        std::swap(texture_.pixels, due->pixels);
        Recycle(std::move(due->pixels));
      }
    }
    if (due) {
      ++texture_.version;
      shownUntil_ = due->end;
    }
    return texture_.pixels.empty() ? nullptr : &texture_;
  }

 private:
  void Decode(std::stop_token stop) {
    const std::string file = ReadFile(path_).value_or("");  // the decoder reads from it as it goes
    const WebPData data{reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_rgbA;  // premultiplied
    const std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> decoder(
        WebPAnimDecoderNew(&data, &options), WebPAnimDecoderDelete);
    WebPAnimInfo info;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info)) return Fail();
    const Vec2i size(info.canvas_width, info.canvas_height);
    // A level of half the size as well, so that the clip is sampled as the art's pages are: a software
    // renderer builds its code for each way of sampling, and a clip of its own would cost the frame that
    // opens it that build.
    const Vec2i half = size / 2;
    const bool halves = half.x > 0 && half.y > 0;
    const std::size_t frameBytes = std::size_t{4} * size.x * size.y;
    const std::size_t bytes = frameBytes + (halves ? std::size_t{4} * half.x * half.y : 0);
    {
      const std::scoped_lock lock(mutex_);
      size_ = size;
      levels_ = halves ? 2 : 1;
    }

    double loopStart = 0;
    double frameStart = 0;
    while (!stop.stop_requested()) {
      if (!WebPAnimDecoderHasMoreFrames(decoder.get())) {
        // Every loop is the same, so one that would be past before it is shown is skipped whole.
        const double length = frameStart - loopStart;
        double target = 0;
        {
          const std::scoped_lock lock(mutex_);
          target = target_;
        }
        loopStart = frameStart + std::max(0.0, std::floor((target - frameStart) / length)) * length;
        frameStart = loopStart;
        WebPAnimDecoderReset(decoder.get());
      }
      std::uint8_t* decoded = nullptr;
      int endMilliseconds = 0;
      if (!WebPAnimDecoderGetNext(decoder.get(), &decoded, &endMilliseconds)) return Fail();
      // A still picture, or a clip that takes no time, stays on its last frame.
      const bool still = endMilliseconds <= 0 && !WebPAnimDecoderHasMoreFrames(decoder.get());
      Frame frame{frameStart, still ? kForever : loopStart + endMilliseconds / 1000.0, {}};
      frameStart = frame.end;
      {
        std::unique_lock lock(mutex_);
        if (!room_.wait(lock, stop, [this] { return ready_.size() < kFramesAhead; })) return;
        if (frame.end <= target_) continue;  // past already: decoded only for the frames after it
        if (!spare_.empty()) {
          frame.pixels = std::move(spare_.back());
          spare_.pop_back();
        }
      }
      frame.pixels.resize(bytes);
      std::copy_n(decoded, frameBytes, frame.pixels.begin());
      if (halves) Halve(frame.pixels.data(), size, frame.pixels.data() + frameBytes);
      {
        const std::scoped_lock lock(mutex_);
        ready_.push_back(std::move(frame));
      }
      decoded_.notify_one();
      if (still) return;
    }
  }

  void Fail() {
    Log::Warning("[VIDEO] Cannot play '{}'.", clip_);
    {
      const std::scoped_lock lock(mutex_);
      failed_ = true;
    }
    decoded_.notify_one();
  }

  // Under the lock.
  void Recycle(Pixels pixels) {
    if (!pixels.empty()) spare_.push_back(std::move(pixels));
  }

  const std::string clip_;
  const std::filesystem::path path_;
  const double startTime_ = Time::realTime();

  // The main thread's.
  Texture texture_;
  double shownUntil_ = 0;  // from the start of play

  // Shared, under `mutex_`.
  std::mutex mutex_;
  std::condition_variable decoded_;   // a frame is ready, or the clip failed
  std::condition_variable_any room_;  // a frame has been taken
  std::deque<Frame> ready_;           // in the order shown
  std::vector<Pixels> spare_;
  double target_ = 0;  // the latest moment asked for; frames that end before it are not kept
  Vec2i size_{0};
  int levels_ = 1;
  bool failed_ = false;

  StandbyThreads::Run worker_;  // last, so that it stops before the rest goes
};

void VideoPlayer::PrepareDecoder() { Global<StandbyThreads>().Prepare(1); }

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
  playback_.reset();
  playback_ = std::make_unique<Playback>(clip);
}

void VideoPlayer::Stop() { playback_.reset(); }

Handle<Texture> VideoPlayer::frame() const {
  return playback_ ? playback_->FrameNow(/*wait=*/true) : nullptr;
}

void VideoPlayer::Draw(Painter& painter) const {
  const Handle<Texture> texture = playback_ ? playback_->FrameNow(/*wait=*/false) : nullptr;
  if (!texture) return;
  const Rect area = rectTransform().rect();
  const Vec2 stretch = area.size() / Vec2(texture->size);
  const Vec2 shown = stretch / std::max(stretch.x, stretch.y);
  painter.AddRect(area, {0.5f - shown / 2.f, 0.5f + shown / 2.f}, color, texture);
}

}  // namespace tuppence
