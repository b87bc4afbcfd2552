/*
 * Turns a string into letters in one pass from front to back, each step taking bytes off the front
 * of the same view. A tag yields no letter but changes the open tags, whose current state is
 * stamped on the letters that follow.
 */
#include "engine/ui/text_markup.h"

#include <bit>

namespace tuppence {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // The mask keeps the lead byte's payload: 0xC3 0xA9 has length 2, so 0xC3 & 0x1F is 3, and 3 <<
  // 6 | 0x29 gives 0xE9.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text, to be read as the start of the next
    // character.
    if (text.empty() || !IsUtf8Continuation(text.front())) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

struct OpenTags {
  int bold = 0;
  std::vector<Color> colors;

  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "b") {
      ++bold;
    } else if (tag == "/b") {
      if (bold > 0) --bold;
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else {
      const auto color = tag.starts_with(kColor) ? ParseHtmlColor(tag.substr(kColor.size())) : std::nullopt;
      if (!color) return false;
      colors.push_back(*color);
    }
    return true;
  }

  bool TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    const auto end = text.find('>');
    // The text is untouched on refusal, so the '<' is then read as an ordinary letter.
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }
};

}  // namespace

void ReadLetters(std::string_view text, bool richText, std::vector<Letter>& letters) {
  letters.clear();
  OpenTags tags;
  while (!text.empty()) {
    if (richText && tags.TakeTag(text)) continue;
    Letter& letter = letters.emplace_back(Letter{.character = TakeCharacter(text), .bold = tags.bold > 0});
    if (!tags.colors.empty()) letter.color = tags.colors.back();
  }
}

}  // namespace tuppence
