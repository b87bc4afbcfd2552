#pragma once

#include <filesystem>
#include <optional>

#include "content/content.h"
#include "engine/core/math.h"

namespace tuppence {

struct Options {
  std::optional<Vec2i> size;
  std::filesystem::path dataDir;
  ContentOptions content;

  // A phone's shape for the game; for the editor, room for its panels beside the board.
  Vec2i screenSize() const { return size.value_or(content.editor ? Vec2i(1440, 960) : Vec2i(540, 960)); }
};

}  // namespace tuppence
