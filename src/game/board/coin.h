#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/levels/coin_kinds.h"

namespace tuppence {

class Cell;
class Chain;
class Rope;
class TNT;

// Where the coin at that height lies along its cell's z axis.
float PileDepth(int index);

// The shiver with which a frozen coin or its ice answers a tap.
Tween Shiver(SceneObject& object);

// One coin. Its data moves at once when it is collected; its picture follows.
class Coin : public Component {
 public:
  void Init(Cell& ownerCell, CoinColor color, int index, CoinType type);

  Vec3 position() const { return object().position(); }

  void SetColor(CoinColor newColor);
  // Puts on or takes off the tube and the shutter, which starts as the type says. Ice and TNT belong to runs.
  void SetType(CoinType newType);
  // Greys the coin out while the coin picker may not take it.
  void SetDimmed(bool dimmed);

  // `isOn` is the board's phase: it closes a Shutter and opens a ShutterAlt.
  void ShutterToggle(bool isOn);
  void ShakeItem();
  void ToggleHammerObject();
  void UnlockKeyLockAnimation(float animTime);

  // The chain links that run down an anchor's group, one strand per chain slot.
  void EnableAllChainMain();
  void EnableAllChainConnect();
  void DisableChainConnectOfIndex(int slot);
  void OnAllChainsRemoved();

  // Makes the fitting from its template, as a child of the coin, unless the coin wears it already.
  SceneObject& Wear(Handle<SceneObject>& fitting, const Template& recipe);
  static void TakeOff(Handle<SceneObject>& fitting);

  Handle<MeshRenderer> rendererLogo;  // slots 0 and 1 show the colour

  CoinColor color = CoinColor::BlueLight;
  CoinType type = CoinType::Normal;
  Handle<Cell> ownerCell;
  int index = 0;  // its height; under a glass panel, the coin picker can leave heights unused
  bool onBoard = true;
  bool inBin = false;  // it stays listed in its pile meanwhile, so that it can be put back

  bool isShutterOn = false;  // closed
  bool hasHammer = false;
  Handle<TNT> tnt;

  int connectionIndex = 0;  // shared by the two ends of a whole rope; 0 without one
  Handle<Rope> rope;

  int keyLockIndex = 0;  // shared by a key and its padlock; 0 without either
  bool isKey = false;
  bool isLocked = false;

  bool isChained = false;  // an anchor that chains still hold
  int chainCount = 0;
  Handle<Coin> chainedCoin;  // the anchor that this coin holds
  Handle<Chain> chain;

  // Fittings. Most coins wear none, so each exists only while it is shown.
  Handle<SceneObject> hideTube;
  Handle<SceneObject> questionMark;  // a child of the tube
  Handle<SceneObject> shutter;
  Handle<SceneObject> hammer;
  Handle<SceneObject> key;
  Handle<SceneObject> keyLock;
  Handle<SceneObject> coinAttachPoint;
  Handle<SceneObject> chainSourceAttachPoint;
  Handle<SceneObject> chainCircle;
  Handle<SceneObject> chainConnects;

 private:
  void Paint(int material);

  Tween shake_;
};

}  // namespace tuppence
