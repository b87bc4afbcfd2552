#pragma once

#include "engine/scene/scene_object.h"
#include "game/foundation/game_config.h"

// Each family of models enters its own templates and materials.
namespace tuppence {

void RegisterCoins(GameConfig& config);
void RegisterHolder(GameConfig& config);
void RegisterBin(GameConfig& config);
void RegisterHidingTube(GameConfig& config);
void RegisterShutter(GameConfig& config);
void RegisterIce(GameConfig& config);
void RegisterTnt(GameConfig& config);
void RegisterTunnel(GameConfig& config);
void RegisterHammer(GameConfig& config);
void RegisterGlass(GameConfig& config);
void RegisterRope(GameConfig& config);
void RegisterChain(GameConfig& config);
void RegisterKeyAndPadlock(GameConfig& config);
void RegisterEffects(GameConfig& config);

// From a box's origin, where its first coin stands, to its middle.
inline constexpr float kBoxCenterX = 1.4f;
void BuildCoinBox(SceneObject& object);

class BufferCell;
// Gives a holder its crate, hidden at first, and the places that a hammer needs. `frame` is level.
void AddCase(BufferCell& holder, SceneObject& frame);

// The floor and the walls that keep the coins of the overflow bin in view.
void AddBinFence(SceneObject& parent);

}  // namespace tuppence
