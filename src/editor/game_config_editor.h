#pragma once

#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "game/levels/coin_kinds.h"

namespace tuppence {

// What the editor needs beyond the GameConfig. The content layer fills it in; the lists go by CoinColor.
struct GameConfigEditor {
  std::array<Sprite, kCoinColorCount> spritesCoin;
  std::array<std::string_view, kCoinColorCount> colorNames;
  Template objectiveElementPrefab;  // ObjectiveElementEditor
};

inline const GameConfigEditor& gameConfigEditor() { return Global<GameConfigEditor>(); }

}  // namespace tuppence
