#pragma once

#include "game/board/buffer_board.h"
#include "game/board/obstacles/ice_cube.h"
#include "game/board/obstacles/tnt.h"
#include "game/board/obstacles/tunnel.h"

// The editor builds with the game's own pieces, so a level looks the same in both.
namespace tuppence {

using CoinEditor = Coin;
using TNTEditor = TNT;
using TunnelEditor = Tunnel;
using IceCubeEditor = IceCube;
using BufferBoardEditor = BufferBoard;

}  // namespace tuppence
