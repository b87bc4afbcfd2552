/*
 * Makes new inputs out of known ones, either by chance from a corpus or by putting one hostile
 * value at a time into a sound object. Text that parses as an object or array is mostly changed as
 * a tree, where a part is picked and altered according to its kind, and then written out as JSON
 * again. Other text is changed as bytes. Strings inside the tree go through the whole process
 * themselves.
 */
#include "fuzz/mutation.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"

namespace tuppence::fuzz {
namespace {

using level_tools::Dice;
using nlohmann::json;

constexpr std::size_t kLongestText = 16384;

const json& HostileValues() {
  static const json values =
      json::parse(R"([0, -1, 2147483647, -2147483648, 1e-30, -1e38, 1e38, null, "NaN", "",
                                             "9223372036854775807", "-9223372036854775808", [{}]])");
  return values;
}

// A mutated string may no longer be valid UTF-8, on which dump throws by default; here the bad
// bytes are replaced.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

int Below(Dice& dice, std::size_t count) { return dice.Below(static_cast<int>(count)); }

std::string MutateBytes(std::string text, std::string_view donor, Dice& dice) {
  // The place may be one past the end, so empty text can be mutated too.
  const int place = Below(dice, text.size() + 1);
  const int length = dice.Between(1, dice.Percent(80) ? 3 : 40);
  switch (dice.Below(5)) {
    case 0:
      return text.erase(place, length);
    case 1:
      return text.replace(place, 1, 1, static_cast<char>(dice.Below(256)));
    case 2:
      return text.insert(place, donor.substr(Below(dice, donor.size() + 1), length));
    case 3:
      return text.insert(place, Dump(dice.Pick(HostileValues())));
    default:
      const std::string piece = text.substr(place, length);
      // Makes 1 to 256 copies, in powers of two, so a piece of 30 bytes can add 7,680.
      for (int copies = 1 << dice.Below(9); copies > 0; --copies) text.insert(place, piece);
      return text;
  }
}

// Each member of the top is as likely as the next, however much it holds.
json& AnyPart(json& value, Dice& dice, int chanceToStop = 0) {
  // The outermost call has no chance to stop, so a filled container yields something inside it;
  // further down, each level stops one time in five.
  if (!value.is_structured() || value.empty() || dice.Percent(chanceToStop)) return value;
  return AnyPart(*std::next(value.begin(), Below(dice, value.size())), dice, 20);
}

void MutateList(json& list, Dice& dice) {
  if (list.empty()) return list.push_back(dice.Below(11));
  const auto place = list.begin() + Below(dice, list.size());
  if (dice.Percent(30)) {
    list.erase(place);
  } else if (dice.Percent(50)) {
    std::swap(*place, list[Below(dice, list.size())]);
  } else {
    // Reached about 35 times in 100, as is the swap, after 30 for the removal.
    list.insert(place, dice.Percent(90) ? 1 : 50, json(*place));
  }
}

// The donor is a copy because AnyPart needs a value that it can refer into. One that did not parse
// arrives as null, and then null is what gets grafted.
void MutatePart(json& part, json donor, Dice& dice) {
  if (dice.Percent(15)) {
    part = dice.Pick(HostileValues());
  } else if (dice.Percent(10)) {
    part = AnyPart(donor, dice);
  } else if (part.is_array()) {
    MutateList(part, dice);
  } else if (part.is_object()) {
    if (!part.empty()) part.erase(std::next(part.begin(), Below(dice, part.size())));
  } else if (part.is_string()) {
    // The string is its own donor, and if it holds JSON, that is mutated as JSON.
    const std::string corpus[] = {part.get<std::string>()};
    part = Mutate(corpus, dice);
  } else {
    part = dice.Below(dice.Percent(70) ? 6 : 20);
  }
}

}  // namespace

std::string Mutate(std::span<const std::string> corpus, Dice& dice) {
  std::string text = dice.Pick(corpus);
  // One change at least, and 2.5 on average. The text is parsed afresh each time, since a change
  // to its bytes may have broken it.
  do {
    const std::string donor = dice.Pick(corpus);
    if (auto value = ParseJson(text); value && value->is_structured() && dice.Percent(92)) {
      MutatePart(AnyPart(*value, dice), ParseJson(donor).value_or(nullptr), dice);
      text = Dump(*value);
    } else {
      text = MutateBytes(std::move(text), donor, dice);
    }
  } while (dice.Percent(60));
  // The cut may fall inside a JSON value. It bounds what repeated copying can add, as results may
  // return in the corpus.
  return text.substr(0, kLongestText);
}

std::vector<std::string> HostileVariants(const std::string& object) {
  const json sound = json::parse(object);
  std::vector<std::string> variants;
  // Covers the top members only, so an object with 3 of them gives 3 x 13 = 39 variants, each with
  // a single member changed.
  for (const auto& member : sound.items()) {
    for (const json& value : HostileValues()) {
      json variant = sound;
      variant[member.key()] = value;
      variants.push_back(Dump(variant));
    }
  }
  return variants;
}

}  // namespace tuppence::fuzz
