#pragma once

#include "content/sounds/track.h"

// Each recipe plays one effect into an empty track.
namespace tuppence::Synth {

// Coins, boxes and the interface.
void Coin(Track& track);
void WrongTap(Track& track);
void CloseLid(Track& track);
void HolderMove(Track& track);
void Button(Track& track);
void Reveal(Track& track);
void Poof(Track& track);
void DeepWhoosh(Track& track);
void LifeAdded(Track& track);
void LevelComplete(Track& track);
void LevelFail(Track& track);

// Obstacles.
void RopeBreak(Track& track);
void IceChip(Track& track);
void IceCrack(Track& track);
void IceShatter(Track& track);
void Shutter(Track& track);
void KeyIn(Track& track);
void LockOpen(Track& track);
void Chain(Track& track);
void Fuse(Track& track);
void GlassBreak(Track& track);
void WoodBreak(Track& track);

}  // namespace tuppence::Synth
