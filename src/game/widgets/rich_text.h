#pragma once

#include <string>
#include <string_view>

// Wraps text in the tags that Text understands.
namespace tuppence::RichText {

inline std::string Bold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }

inline std::string Color(std::string_view text, std::string_view color) {
  return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

}  // namespace tuppence::RichText
