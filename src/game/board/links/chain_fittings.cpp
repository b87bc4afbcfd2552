/*
 * Shares the covers round an anchor among its chains. Each chain occupies a cover near its start,
 * and when it goes ReleaseCovers hides a fair part of those remaining. Both choose by distance
 * through NearestFirst.
 */
#include "game/board/links/chain_fittings.h"

#include <algorithm>
#include <numeric>

namespace tuppence {

void ChainCircle::EnableChainCovers() {
  for (const auto cover : chainCovers) cover->SetActive(true);
}

int ChainCircle::GetEnabledChainCoverCount() const {
  return static_cast<int>(std::ranges::count_if(chainCovers, [](auto cover) { return cover->IsActive(); }));
}

void ChainCircle::SetAllCoversUnoccupied() {
  for (const auto cover : chainCovers) cover->isOccupied = false;
}

std::vector<int> ChainCircle::NearestFirst(Vec3 point) const {
  std::vector<int> places(chainCovers.size());
  std::iota(places.begin(), places.end(), 0);
  // A stable sort keeps list order between equally distant covers, so the choice is repeatable.
  std::ranges::stable_sort(places, {}, [&](int place) {
    return glm::distance(chainCovers[place]->chainAttachPoint->position(), point);
  });
  return places;
}

CoinChainCover& ChainCircle::OccupyCoverNear(Vec3 point) {
  const std::vector<int> places = NearestFirst(point);
  const auto free = std::ranges::find_if(places, [&](int place) { return !chainCovers[place]->isOccupied; });
  // The fallback needs at least one cover in the ring.
  CoinChainCover& cover = *chainCovers[free == places.end() ? places.front() : *free];
  cover.isOccupied = true;
  return cover;
}

std::vector<int> ChainCircle::ReleaseCovers(const CoinChainCover* own, Vec3 otherEnd, int chainsLeft) {
  // `chainsLeft` excludes the departing chain, and the 1 taken off is its own cover. With 8 covers
  // and 3 chains, the cuts release 8 / 3 = 2, then 6 / 2 = 3, then the last 3, so rounding leaves
  // none behind.
  int othersDue = GetEnabledChainCoverCount() / (chainsLeft + 1) - 1;
  std::vector<int> released;
  for (const int place : NearestFirst(otherEnd)) {
    CoinChainCover& cover = *chainCovers[place];
    if (&cover != own) {
      // Occupied covers are where other chains start, so they stay.
      if (cover.isOccupied || !cover.IsActive() || othersDue <= 0) continue;
      --othersDue;
    }
    cover.isOccupied = false;
    cover.SetActive(false);
    released.push_back(place);
  }
  return released;
}

}  // namespace tuppence
