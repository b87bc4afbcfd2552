#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace tuppence {

struct Picture {
  Vec2i size{0};
  std::vector<std::uint8_t> pixels;  // RGBA, the top row first
};

// Throws std::runtime_error.
void WritePng(const std::filesystem::path& path, const Picture& picture);

}  // namespace tuppence
