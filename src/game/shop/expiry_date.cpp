/*
 * Checks the text against a pattern, cuts the fields out by the pattern's letters and converts
 * them to Unix seconds.
 */
#include "game/shop/expiry_date.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/parse.h"

namespace tuppence {

std::optional<std::int64_t> ParseExpiryDate(std::string_view text) {
  constexpr std::string_view kForm = "dd/MM/yyyy HH:mm:ss.ff";
  const auto fits = [](char given, char wanted) {
    // The pattern's letters all sort after 'A' and its separators before it, so letters stand for
    // digits.
    const bool isDigitPlace = wanted >= 'A';
    return isDigitPlace ? given >= '0' && given <= '9' : given == wanted;
  };
  if (!std::ranges::equal(text, kForm, fits)) return std::nullopt;

  const auto field = [&](std::string_view letters) {
    // The search is case-sensitive: "MM" is found at 3 and "mm" at 14.
    return *ParseNumber<int>(text.substr(kForm.find(letters), letters.size()));
  };
  const auto day = std::chrono::year(field("yyyy")) / field("MM") / field("dd");
  // mktime would turn 31/02 into a day in March, so impossible dates are refused first.
  if (!day.ok() || field("HH") > 23 || field("mm") > 59 || field("ss") > 59) return std::nullopt;

  std::tm local{.tm_sec = field("ss"),
                .tm_min = field("mm"),
                .tm_hour = field("HH"),
                .tm_mday = field("dd"),
                .tm_mon = field("MM") - 1,
                .tm_year = field("yyyy") - 1900,
                .tm_isdst = -1};
  return std::mktime(&local);
}

}  // namespace tuppence
