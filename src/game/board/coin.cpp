/*
 * Controls how a coin looks and which fittings it wears. Colour is a material swap on the logo,
 * while tubes, shutters, hammers and chain links are child objects that Wear makes on demand and
 * TakeOff destroys, so a null handle means not worn. The chain methods reach their links through
 * the strands found under `chainConnects`, with a slot number choosing one strand.
 */
#include "game/board/coin.h"

#include "engine/graphics/animator.h"
#include "engine/tween/motion.h"
#include "game/board/cell.h"
#include "game/board/links/chain_fittings.h"
#include "game/board/runs.h"
#include "game/foundation/game_config.h"

namespace tuppence {
namespace {

// The grey material follows the colours in `materialsCoin`, so that list needs one entry more than
// there are colours.
constexpr int kDimmedMaterial = kCoinColorCount;

bool HasShutter(CoinType type) { return type == CoinType::Shutter || type == CoinType::ShutterAlt; }

std::vector<CoinChainConnect*> StrandsOf(SceneObject& chainConnects) {
  return chainConnects.GetAllInChildren<CoinChainConnect>();
}

}  // namespace

// Piles grow towards negative z: index 3 lies three coin widths down the axis from index 0.
float PileDepth(int index) { return -gameConfig().coinWidth * static_cast<float>(index); }

Tween Shiver(SceneObject& object) {
  return Tweens::Shake(object, /*seconds=*/0.3f, /*strength=*/0.05f, /*vibrato=*/15);
}

void Coin::Init(Cell& cell, CoinColor newColor, int newIndex, CoinType newType) {
  ownerCell = cell;
  index = newIndex;
  SetType(newType);
  SetColor(newColor);
  object().SetLocalPosition({0, 0, PileDepth(index)});
}

// Painting goes through SetDimmed, so a new colour also ends any dimming.
void Coin::SetColor(CoinColor newColor) {
  color = newColor;
  SetDimmed(false);
}

// Leaves `color` alone, which is how undimming finds the right material again.
void Coin::SetDimmed(bool dimmed) { Paint(dimmed ? kDimmedMaterial : static_cast<int>(color)); }

void Coin::Paint(int material) {
  rendererLogo->materials.at(0) = rendererLogo->materials.at(1) = gameConfig().materialsCoin.at(material);
}

// Old fittings go first, so changing from one shutter type to the other starts with a fresh
// shutter. `type` must be set before ShutterToggle, which reads it; for a ShutterAlt the call with
// true leads to "Open".
void Coin::SetType(CoinType newType) {
  type = newType;
  TakeOff(hideTube);
  TakeOff(shutter);
  isShutterOn = type == CoinType::Shutter;
  if (type == CoinType::Hidden) Wear(hideTube, gameConfig().hideTubePrefab);
  if (HasShutter(type)) Wear(shutter, gameConfig().shutterPrefab);
  if (type == CoinType::ShutterAlt) ShutterToggle(true);
}

void Coin::ShutterToggle(bool isOn) {
  if (!HasShutter(type)) return;
  // With `isOn` true, a Shutter compares true with true and closes, while a ShutterAlt compares
  // false with true and opens. With false, both swap.
  isShutterOn = (type == CoinType::Shutter) == isOn;
  shutter->Get<Animator>()->SetTrigger(isShutterOn ? "Close" : "Open");
}

// A tap during a running shiver is ignored, so shakes do not pile up.
void Coin::ShakeItem() {
  if (!shake_.isActive()) shake_ = Shiver(object());
}

void Coin::ToggleHammerObject() {
  if (hasHammer) {
    Wear(hammer, gameConfig().hammerPrefab);
  } else {
    TakeOff(hammer);
  }
}

// Opens the padlock by driving blend shape 0 from 0 to 100. The coin must be wearing its padlock.
void Coin::UnlockKeyLockAnimation(float animTime) {
  MeshRenderer& padlock = *keyLock->GetInChildren<MeshRenderer>();
  Tweens::Value(padlock, 0, 100, animTime,
                [&padlock](float weight) { padlock.SetBlendShapeWeight(0, weight); });
}

void Coin::EnableAllChainMain() {
  for (auto* strand : StrandsOf(Wear(chainConnects, gameConfig().chainConnectsPrefab)))
    strand->SetMainChainActive(true);
}

void Coin::EnableAllChainConnect() {
  for (auto* strand : StrandsOf(Wear(chainConnects, gameConfig().chainConnectsPrefab)))
    strand->SetConnectChainActive(true);
}

// Works on the whole group of this coin. Members without links, or with fewer strands than `slot`
// asks for, are passed over.
void Coin::DisableChainConnectOfIndex(int slot) {
  for (const Coin* coin : GetGroupOfCoin(*this)) {
    if (!coin->chainConnects) continue;
    const auto strands = StrandsOf(*coin->chainConnects);
    if (slot >= std::ssize(strands)) continue;
    strands[slot]->SetMainChainActive(false);
    strands[slot]->SetConnectChainActive(false);
  }
}

void Coin::OnAllChainsRemoved() {
  TakeOff(chainCircle);
  isChained = false;
}

// A fitting already worn is returned as it is, so the main and connecting links can be enabled in
// turn on the same object.
SceneObject& Coin::Wear(Handle<SceneObject>& fitting, const Template& recipe) {
  if (!fitting) fitting = Instantiate(recipe, &object());
  return *fitting;
}

// The handle is emptied as the object is destroyed, so a later Wear builds a new one. Taking off
// what is not worn does nothing.
void Coin::TakeOff(Handle<SceneObject>& fitting) {
  if (fitting) Destroy(*std::exchange(fitting, nullptr));
}

}  // namespace tuppence
