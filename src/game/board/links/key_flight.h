#pragma once

#include "game/board/coin.h"

namespace tuppence {

// Flies the key into the coin's padlock, turns it, and unlocks the coin 1.2 s later. In the padlock's space
// the key comes from -y and enters at z = 0.35; the key's own shaft points along its +z.
Routine FlyKeyIntoPadlock(Handle<SceneObject> key, Handle<Coin> locked);

}  // namespace tuppence
