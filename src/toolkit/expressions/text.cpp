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
  return FilledParts(SplitAt(text, separator));
}

Parts FilledParts(Parts parts) {
  std::erase_if(parts, [](std::string_view part) { return Trimmed(part).empty(); });
  return parts;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordCharacter(char c) { return IsDigit(c) || c == '_' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }

// Whether the sign at `at` follows the "e" of a number that stands alone, and comes before a digit.
bool IsExponentSign(std::string_view text, std::size_t at) {
  if (at < 2 || at + 1 >= text.size() || (text[at - 1] | 0x20) != 'e' || !IsDigit(text[at + 1])) return false;
  const std::string_view before = text.substr(0, at - 1);
  const auto mantissa = before.find_last_not_of("0123456789.") + 1;  // 0 when there is nothing else
  return before.find_first_of("0123456789", mantissa) != before.npos &&
         (mantissa == 0 || !IsWordCharacter(before[mantissa - 1]));
}

}  // namespace

Parts SplitAtSign(std::string_view text, char sign) {
  Parts parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(sign); at != text.npos; at = text.find(sign, at + 1)) {
    if (IsExponentSign(text, at)) continue;
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace Orrin::Expressions::Text
