#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <stdexcept>
#include <string_view>

#include "game/levels/level_data.h"

namespace tuppence {

// Why a level file was refused, led by the key and the place: "board"[3][0]: colour 12 is not in 0..10.
class LevelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Strictness {
  Playable,
  // For the editor, which must load whatever it saved. A draft may have no objectives, more hammer runs than
  // holders, several TNT runs in a pile, and glass that leaves the board.
  Draft
};

// Both throw LevelError.
LevelData ReadLevel(std::string_view text, Strictness strictness = Strictness::Playable);
// A template only so that text, which JSON values are made from implicitly, never picks this overload.
template <std::same_as<nlohmann::json> Json>
LevelData ReadLevel(const Json& json, Strictness strictness = Strictness::Playable);

}  // namespace tuppence
