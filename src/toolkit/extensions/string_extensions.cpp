/*
 * Writes numbers as display text and rescales a number found inside a text. Abbreviating and
 * scaling both hand FromHundredths a value already multiplied by a hundred, to be rounded and
 * trimmed. Amounts below a thousand, negative ones included, are written out with commas, so -5000
 * gives "-5,000".
 */
#include "toolkit/extensions/string_extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/parse.h"

namespace tuppence::StringExtensions {
namespace {

// With as few decimals as it needs. The caller scales, so that an exact half is still exact when rounded.
std::string FromHundredths(double hundredths) {
  const double rounded = std::round(hundredths);
  if (rounded == 0) return "0";  // never "-0"
  std::string text = fmt::format("{:.2f}", rounded / 100);
  // The two fixed decimals guarantee a point, so the trimming cannot reach a whole number's own
  // zeros: "100.00" becomes "100." and then "100".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// A plus sign may stand before or after the digits.
std::optional<double> ReadNumber(std::string number) {
  std::ranges::replace(number, ',', '.');
  if (number.ends_with('+') && !number.starts_with('+')) number.pop_back();
  return ParseNumber<double>(number);
}

}  // namespace

std::string ToCommaSeparatedText(int value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Going from the right keeps the places still to come valid: 1234567 gets commas at 4 and then
  // at 1. Stopping at the first digit keeps "-123" from becoming "-,123".
  for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3) text.insert(place, 1, ',');
  return text;
}

std::string ToAbbreviatedString(int num) {
  for (const auto& [unit, letter] : {std::pair(1e9, 'B'), {1e6, 'M'}, {1e3, 'K'}}) {
    if (num >= unit) return FromHundredths(num * 100.0 / unit) + letter;
  }
  return ToCommaSeparatedText(num);
}

std::string ScaleFloat(std::string_view text, float factor) {
  constexpr std::string_view kNumberCharacters = "0123456789+.,";
  // Without a number, both ends become the text's length, which keeps substr in range.
  std::size_t start = std::min(text.find_first_of(kNumberCharacters), text.size());
  const std::size_t end = std::min(text.find_first_not_of(kNumberCharacters, start), text.size());
  if (start > 0 && text[start - 1] == '-') --start;

  const std::string_view written = text.substr(start, end - start);
  const std::optional<double> value = ReadNumber(std::string(written));
  // For "-1,5 s" and a factor of 1.5 this is -225, which ends up as "-2,25 s".
  const double hundredths = value.value_or(0) * 100 * factor;
  if (!value || !std::isfinite(hundredths)) return std::string(text);

  std::string scaled = FromHundredths(hundredths);
  if (written.find(',') != written.npos) std::ranges::replace(scaled, '.', ',');
  return std::string(text).replace(start, written.size(), scaled);
}

}  // namespace tuppence::StringExtensions
