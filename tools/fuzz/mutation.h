#pragma once

#include <span>
#include <string>
#include <vector>

#include "levels/dice.h"

namespace tuppence::fuzz {

// A few changes to one text of the corpus, which also lends parts. JSON is mostly changed value by value, so
// that the result gets past the parser.
std::string Mutate(std::span<const std::string> corpus, level_tools::Dice& dice);

// The JSON object with one member at a time set to each hostile value: negative, zero, huge, NaN and so on.
std::vector<std::string> HostileVariants(const std::string& object);

}  // namespace tuppence::fuzz
