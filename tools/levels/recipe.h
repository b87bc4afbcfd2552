#pragma once

#include <map>
#include <string>

#include "levels/skyline.h"

namespace tuppence::level_tools {

// What the designer asks of a generated level: one line of recipes.txt.
struct Recipe {
  int id = 0;
  Skyline skyline;
  int colors = 0;
  double winRate = 0;  // of the simple player
  int seed = 0;
  int hard = 0;
  int dig = 25;  // the least percentage of taps that go to the holders; less is asked of easy levels
  // How many of each.
  int hidden = 0, rope = 0, glass = 0, ice = 0, tunnel = 0, shutter = 0, hammer = 0, key = 0, chain = 0,
      tnt = 0;
  int split = 0;  // layers made of a run of two and a run of three
};

// By level id. Throws on a line that it does not understand, or that could never give a level.
std::map<int, Recipe> ReadRecipes(const std::string& text);

}  // namespace tuppence::level_tools
