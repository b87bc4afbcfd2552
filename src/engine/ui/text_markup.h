#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace tuppence {

struct Letter {
  char32_t character = 0;
  bool bold = false;
  std::optional<Color> color;
};

// Decodes UTF-8, with a replacement character for each bad sequence. Rich text may hold <b> and <color=...>
// tags, nested at will; anything else in angle brackets is shown as it stands. Replaces the letters.
void ReadLetters(std::string_view text, bool richText, std::vector<Letter>& letters);

inline bool IsUtf8Continuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace tuppence
