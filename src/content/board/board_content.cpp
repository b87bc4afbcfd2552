/*
 * Passes the one global GameConfig to each model's register function in turn. A new kind of board
 * object gets its templates by a call added here.
 */
#include "content/board/board_content.h"

#include "content/board/models.h"

namespace tuppence {

void RegisterBoardContent() {
  GameConfig& config = Global<GameConfig>();
  RegisterCoins(config);
  RegisterHolder(config);
  RegisterBin(config);
  RegisterHidingTube(config);
  RegisterShutter(config);
  RegisterIce(config);
  RegisterTnt(config);
  RegisterTunnel(config);
  RegisterHammer(config);
  RegisterGlass(config);
  RegisterRope(config);
  RegisterChain(config);
  RegisterKeyAndPadlock(config);
  RegisterEffects(config);
}

}  // namespace tuppence
