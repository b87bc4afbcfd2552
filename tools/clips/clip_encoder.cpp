/*
 * Cuts the same rectangle out of each picture and feeds it to libwebp's animation encoder, then
 * writes the finished clip in one go. Add is called once per picture in playing order, and Save
 * once at the end. The count of pictures added is the clip's clock: it gives each picture its
 * start and the clip its end.
 */
#include "clips/clip_encoder.h"

#include <webp/encode.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace tuppence {
namespace {

constexpr float kQuality = 64;
constexpr int kEffort = 5;
constexpr int kBytesPerPixel = 4;

void Require(bool done, const std::string& what) {
  if (!done) throw std::runtime_error("cannot " + what);
}

}  // namespace

ClipEncoder::ClipEncoder(Vec2i topLeft, Vec2i size, double frameSeconds)
    : topLeft_(topLeft), size_(size), frameSeconds_(frameSeconds) {
  WebPAnimEncoderOptions options;
  Require(WebPAnimEncoderOptionsInit(&options), "use this version of libwebp");
  options.kmax = 0;  // no key frames: a clip is only ever played from its start
  encoder_.reset(WebPAnimEncoderNew(size.x, size.y, &options));
  Require(encoder_ != nullptr, "start a clip");
}

// Computed from the count rather than summed, so rounding does not build up: at 1/30 s a picture,
// the third ends at 100 ms, where three steps of 33 would give 99.
int ClipEncoder::elapsedMilliseconds() const { return std::lround(frameCount_ * frameSeconds_ * 1000); }

void ClipEncoder::Add(const Picture& picture) {
  WebPConfig config;
  WebPPicture frame;
  Require(WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kQuality) && WebPPictureInit(&frame),
          "start a frame");
  config.method = kEffort;
  config.use_sharp_yuv = true;
  // Set before the import, which fills the ARGB or the YUV planes depending on it.
  frame.use_argb = true;
  frame.width = size_.x;
  frame.height = size_.y;

  const int stride = picture.size.x * kBytesPerPixel;
  // The stride stays that of the whole picture, so libwebp reads the crop's rows in place. In a
  // picture 594 wide, the corner (33, 90) lies at byte 90 * 2376 + 132 = 213972.
  const auto* corner = &picture.pixels.at(topLeft_.y * stride + topLeft_.x * kBytesPerPixel);
  const bool added = WebPPictureImportRGBX(&frame, corner, stride) &&
                     WebPAnimEncoderAdd(encoder_.get(), &frame, elapsedMilliseconds(), &config);
  // Freed before the check, which may throw.
  WebPPictureFree(&frame);
  Require(added, "encode a frame");
  ++frameCount_;
}

void ClipEncoder::Save(const std::filesystem::path& path) {
  WebPData data{};
  // A null frame closes the animation, and its time tells how long the last picture stays.
  Require(WebPAnimEncoderAdd(encoder_.get(), nullptr, elapsedMilliseconds(), nullptr) &&
              WebPAnimEncoderAssemble(encoder_.get(), &data),
          "finish the clip");
  std::ofstream file(path, std::ios::binary);
  // Flushed so that a late write error shows in good() below, as does a file that could not be
  // opened.
  file.write(reinterpret_cast<const char*>(data.bytes), static_cast<std::streamsize>(data.size)).flush();
  WebPDataClear(&data);
  Require(file.good(), "write " + path.string());
}

}  // namespace tuppence
