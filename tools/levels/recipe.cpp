/*
 * Turns text into a map of recipes by id, one to a line. A line starts with the id, the piles, the
 * number of colours and the win rate, and goes on with pairs of a name and a number that a table
 * maps to fields. One bad line ends the whole reading with an exception.
 */
#include "levels/recipe.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "game/levels/coin_kinds.h"

namespace tuppence::level_tools {
namespace {

// A name missing here makes its line invalid.
const std::map<std::string, int Recipe::*> kExtras{
    {"hidden", &Recipe::hidden}, {"rope", &Recipe::rope},     {"glass", &Recipe::glass},
    {"ice", &Recipe::ice},       {"tunnel", &Recipe::tunnel}, {"shutter", &Recipe::shutter},
    {"hammer", &Recipe::hammer}, {"key", &Recipe::key},       {"chain", &Recipe::chain},
    {"tnt", &Recipe::tnt},       {"split", &Recipe::split},   {"hard", &Recipe::hard},
    {"seed", &Recipe::seed},     {"dig", &Recipe::dig}};

std::optional<Recipe> ReadRecipe(std::string line) {
  // Makes "hidden=3" two words.
  std::ranges::replace(line, '=', ' ');
  std::istringstream words(line);
  Recipe recipe;
  std::string piles;
  if (!(words >> recipe.id >> piles >> recipe.colors >> recipe.winRate)) return std::nullopt;
  if (recipe.colors < 2 || recipe.colors > kCoinColorCount) return std::nullopt;
  // Written as a percentage, kept as a fraction: 60 becomes 0.6.
  recipe.winRate /= 100;

  std::erase(piles, '/');
  if (piles.size() != kCellCount || piles.find_first_not_of(".1234") != std::string::npos)
    return std::nullopt;
  std::ranges::transform(piles, recipe.skyline.layers.begin(),
                         [](char pile) { return pile == '.' ? 0 : pile - '0'; });

  for (std::string name; words >> name;) {
    // "rope=3x" fails as well: 3 is read, then "x" is looked up as a name.
    const auto extra = kExtras.find(name);
    if (extra == kExtras.end() || !(words >> recipe.*extra->second)) return std::nullopt;
  }
  return recipe;
}

}  // namespace

std::map<int, Recipe> ReadRecipes(const std::string& text) {
  std::map<int, Recipe> recipes;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    const std::optional<Recipe> recipe = ReadRecipe(line);
    if (!recipe) throw std::runtime_error("Not a recipe: " + line);
    const auto& layers = recipe->skyline.layers;
    // With five coins a layer and fifteen a box, 24 layers fill 8 boxes, while 25 leave five coins
    // over. Tunnels add coins that the skyline does not count, so such recipes pass.
    if (recipe->tunnel == 0 && std::reduce(layers.begin(), layers.end()) * kRunLength % kBoxCapacity != 0)
      throw std::runtime_error("The piles do not fill whole boxes: " + line);
    if (!recipes.emplace(recipe->id, *recipe).second) throw std::runtime_error("A second recipe: " + line);
  }
  return recipes;
}

}  // namespace tuppence::level_tools
