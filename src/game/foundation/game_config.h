#pragma once

#include <vector>

#include "engine/core/global.h"
#include "engine/graphics/material.h"
#include "engine/scene/template.h"

namespace tuppence {

// The templates, materials and numbers that the game and the editor are built from. The content layer fills
// it in. Where a template must carry a component, the comment names it.
struct GameConfig {
  std::vector<MaterialRef> materialsCoin;  // by CoinColor, and then the dimmed one
  std::vector<MaterialRef> materialsGlass;
  std::vector<float> glassDefaultAlpha;  // by glass material
  std::vector<Sprite> boosterSprites;    // by BoosterType

  Template cellPrefab;      // BufferCell
  Template trashCanPrefab;  // BufferCell
  Template coinPrefab;      // Coin

  // What a coin may wear, each made as a child of the coin when it is needed.
  Template hideTubePrefab;
  Template questionMarkPrefab;  // a child of the tube
  Template shutterPrefab;       // Animator with the triggers "Open" and "Close"; closed at first
  Template hammerPrefab;        // Hammer
  Template keyPrefab;
  Template keyLockPrefab;                 // MeshRenderer whose blend shape 0 opens the shackle
  Template coinAttachPointPrefab;         // where a rope ends or a key is fixed
  Template chainSourceAttachPointPrefab;  // where a chain ends on a chained coin
  Template chainCirclePrefab;             // ChainCircle
  Template chainConnectsPrefab;           // a CoinChainConnect on each of three children

  Template iceCubePrefab;       // IceCube
  Template tntPrefab;           // TNT
  Template tunnelPrefab;        // Tunnel
  Template glassPanelPrefab;    // GlassPanel
  Template ropePrefab;          // Rope
  Template chainPrefab;         // Chain
  Template physicsRopePrefab;   // RopeBody and MeshRenderer
  Template physicsChainPrefab;  // RopeBody and MeshRenderer

  // Effects, which remove themselves.
  Template smokePrefab;
  Template chainPSSmallPrefab;
  Template nukePrefab;
  Template glassShatter;  // ParticleSystem
  Template iceShatter;

  // Rewards that fly across the interface.
  Template moskCoinPrefab;
  Template heartPrefab;

  float coinWidth = 0.2f;           // from one coin of a pile to the next
  Color blueColor = Rgb(0xF0F6FF);  // of the hints
  int lifeCost = 300;               // coins for a full refill
  float glassPanelAlphaBooster = 0.15f;
};

inline const GameConfig& gameConfig() { return Global<GameConfig>(); }

}  // namespace tuppence
