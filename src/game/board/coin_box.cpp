/*
 * Remembers an objective box's colour and shows it by using the colour's number to pick a coin
 * material.
 */
#include "game/board/coin_box.h"

#include "game/foundation/game_config.h"

namespace tuppence {

void CoinBox::SetColor(CoinColor color) {
  color_ = color;
  for (const auto renderer : painted)
    renderer->materials.at(0) = gameConfig().materialsCoin.at(static_cast<int>(color));
}

}  // namespace tuppence
