#include "toolkit/expressions/text.h"

namespace Orrin::Expressions::Text {

std::string_view Trimmed(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

Parts SplitAt(std::string_view text, std::string_view separator) {
  Parts parts;
  while (true) {
    const auto end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == text.npos) return parts;
    text.remove_prefix(end + separator.size());
  }
}

Parts FilledParts(std::string_view text, std::string_view separator) {
  Parts parts = SplitAt(text, separator);
  std::erase_if(parts, [](std::string_view part) { return Trimmed(part).empty(); });
  return parts;
}

}  // namespace Orrin::Expressions::Text
