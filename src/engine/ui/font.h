#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tuppence {

class ThreadPool;

// The game's one typeface; reach it as Global<Font>(). Lengths are in ems unless they are called pixels.
class Font {
 public:
  struct Bitmap {
    Vec2i size{0};
    Vec2i topLeft{0};                    // from the pen, with y up
    std::vector<std::uint8_t> coverage;  // the top row first
    bool operator==(const Bitmap&) const = default;
  };

  struct Request {
    char32_t character;
    float sizePixels;
    float growPixels;
  };

  // Throws when the font asset cannot be read.
  Font();
  ~Font();

  float capHeight() const;
  float Advance(char32_t character) const;
  // The character's shape, grown all round by `growPixels` with rounded corners.
  Bitmap Rasterise(char32_t character, float sizePixels, float growPixels) const;
  // The same as Rasterise for each request in turn, shared out over a few threads.
  std::vector<Bitmap> Rasterise(std::span<const Request> requests) const;

 private:
  struct File;
  struct Face;

  // In the order that they are made and the reverse of that in which they end. Every face reads its outlines
  // from the one mapping of the file, which holds only the pages that were read.
  std::unique_ptr<File> file_;
  // The main thread's, and one for each worker, which opens it when it first needs it.
  std::unique_ptr<Face> face_;
  std::unique_ptr<std::unique_ptr<Face>[]> workerFaces_;
  std::unique_ptr<ThreadPool> workers_;
};

}  // namespace tuppence
