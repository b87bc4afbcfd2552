/*
 * Freezes a run of coins in a block that shows one of three stages and breaks at the third hit.
 * The cube follows its lowest coin and is sized by the number of coins in it, so it is refitted
 * when one leaves. Breaking it turns the coins back to normal and takes it out of its cell's list.
 */
#include "game/board/obstacles/ice_cube.h"

#include <algorithm>

#include "game/board/obstacles/glass_panel.h"
#include "game/board/refusal.h"
#include "game/foundation/game_config.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr std::array kHitSounds{SoundType::IceBreak01, SoundType::IceBreak02, SoundType::IceBreak03};
constexpr Vec3 kShatterOffset{0, 0, -1.3f};

}  // namespace

void IceCube::Init(Cell& cell, const Coins& frozen) {
  ownerCell = cell;
  iceCoins.assign(frozen.begin(), frozen.end());
  // The list must not be empty, as its first coin gives the height.
  object().SetLocalPosition({0, 0, PileDepth(frozen.front()->index)});
  FitToCoins();
}

void IceCube::FitToCoins() {
  const auto length = static_cast<float>(iceCoins.size());
  for (const Handle<SceneObject> part : iceParts) {
    for (MeshRenderer* renderer : part->GetAllInChildren<MeshRenderer>()) {
      // One step above glass of the same height: at index 3 the ice gets 31, between panels at 30
      // and 40.
      renderer->sortingOrder = GlassPanel::SortingOrderAt(iceCoins.front()->index) + 1;
      // Five coins leave both weights at 0. Ten give the first 10 * 10 - 50 = 50, and three give
      // the second 100 - 60 = 40. The clamp keeps the unused shape at 0.
      renderer->SetBlendShapeWeight(0, std::max(0.f, 10 * length - 50));
      renderer->SetBlendShapeWeight(1, std::max(0.f, 100 - 20 * length));
    }
  }
}

// Each cube rides on the lowest coin of its own run, so that it wobbles, drops and lifts with it. Following
// the pile's last cube would leave a lower cube behind when its run moves.
void IceCube::LateUpdate() {
  if (iceCoins.empty() || !iceCoins.front()) return;
  object().SetLocalPosition({Vec2(object().localPosition()), iceCoins.front()->object().localPosition().z});
}

void IceCube::HitIce() {
  Instantiate(gameConfig().iceShatter, object().position() + kShatterOffset);
  // The first hit hides part 2 and shows part 1, the second hides 1 and shows 0, and the third
  // hides 0 and destroys the cube.
  iceParts.at(kHitsToBreak - 1 - hitsTaken)->SetActive(false);
  Sounds::Play(kHitSounds[hitsTaken]);
  if (++hitsTaken == kHitsToBreak) {
    DestroyIceCube();
  } else {
    iceParts.at(kHitsToBreak - 1 - hitsTaken)->SetActive(true);
    ShakeItem();
  }
}

void IceCube::ShakeItem() {
  // Repeated taps during a shake neither restart it nor signal again.
  if (shake_.isActive()) return;
  SignalWrongTap();
  shake_ = Shiver(object());
}

void IceCube::DestroyIceCube() {
  for (const Handle<Coin> coin : std::exchange(iceCoins, {})) coin->SetType(CoinType::Normal);
  std::erase(ownerCell->iceCubeList, this);
  Destroy(object());
}

void IceCube::Release(Coin& coin) {
  // If the lowest coin leaves, the next one becomes the front, and the cube rides on that from
  // then on.
  std::erase(iceCoins, &coin);
  if (iceCoins.empty()) {
    DestroyIceCube();
  } else {
    FitToCoins();
  }
}

}  // namespace tuppence
