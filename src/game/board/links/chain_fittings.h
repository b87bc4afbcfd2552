#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tuppence {

// One strand's links on one coin of an anchor's group. Both start hidden.
class CoinChainConnect : public Component {
 public:
  void SetMainChainActive(bool active) { mainChain->SetActive(active); }
  void SetConnectChainActive(bool active) { connectChain->SetActive(active); }

  Handle<SceneObject> mainChain;
  Handle<SceneObject> connectChain;  // leads to the coin above
};

// A piece of the wrapping round an anchor, at which a chain may start.
class CoinChainCover : public Component {
 public:
  void SetActive(bool active) { object().SetActive(active); }
  bool IsActive() const { return object().activeSelf(); }

  Handle<SceneObject> chainAttachPoint;
  bool isOccupied = false;
};

// The ring on an anchor coin, with its covers.
class ChainCircle : public Component {
 public:
  void EnableChainCovers();
  int GetEnabledChainCoverCount() const;
  void SetAllCoversUnoccupied();

  // Occupies the free cover nearest to the point; with none free, chains share the nearest.
  CoinChainCover& OccupyCoverNear(Vec3 point);
  // Frees and hides one chain's share of the covers: its own, then the free ones nearest to the chain's other
  // end. Returns their places in `chainCovers`.
  std::vector<int> ReleaseCovers(const CoinChainCover* own, Vec3 otherEnd, int chainsLeft);

  std::vector<Handle<CoinChainCover>> chainCovers;

 private:
  std::vector<int> NearestFirst(Vec3 point) const;
};

}  // namespace tuppence
