/*
 * Runs a bomb that spans a run of coins and counts down by moves. With more than one move left it
 * pops at each count, and on the last move it pulses in red until it is defused or blows up. Both
 * endings go through Remove, which gives the coins back their normal type and clears the links to
 * the bomb.
 */
#include "game/board/obstacles/tnt.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/foundation/game_config.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopHalfDuration = 0.3f;
constexpr float kWarningRate = 8;  // radians a second
constexpr float kWarningSwell = 0.1f;
constexpr Vec3 kBlastOffset{0, -1, -0.5f};
constexpr Vec3 kSmokeOffset{0, -1, -2};

}  // namespace

void TNT::Init(Cell& cell, const Coins& coins, int fuseTime) {
  ownerCell = cell;
  tntCoins.assign(coins.begin(), coins.end());
  for (Coin* coin : coins) coin->tnt = this;
  object().SetLocalPosition({0, 0, PileDepth(coins.front()->index)});
  SetFuseTime(fuseTime);
}

void TNT::SetFuseTime(int moves) {
  fuseTime_ = moves;
  fuseText->SetText(std::to_string(moves));
}

void TNT::Update() {
  // The pulse waits for a running pop, as both write the scale.
  if (fuseTime_ != 1 || pop_.isActive()) return;
  // Timing from the first pulsing frame starts the sine at 0, so the scale begins at 1 without a
  // jump.
  if (!lastMoveSince_) lastMoveSince_ = Time::time();
  const float pulse = std::sin(static_cast<float>(Time::time() - *lastMoveSince_) * kWarningRate);
  SetScale({Vec2(1 + kWarningSwell * pulse), 1});
  // Dividing by 2.01 rather than 2 keeps the value just inside 0 to 1: a pulse of 1 gives about
  // 0.002, and -1 gives about 0.998.
  const float paleness = 0.5f - pulse / 2.01f;
  tntRenderer->OwnMaterial().color = {1, paleness, paleness, 1};
}

void TNT::LateUpdate() {
  if (tntCoins.front()) object().SetLocalPosition({0, 0, tntCoins.front()->object().localPosition().z});
}

void TNT::ActivateTNT() {
  for (const auto fuse : fuses) fuse->Play();
  Sounds::Play(SoundType::Fuse);
}

bool TNT::DecrementTNTFuse() {
  // A fuse of 3 goes to 2, then to 1, and the third call blows it up.
  if (fuseTime_ <= 1) {
    BlowUp();
    return true;
  }
  SetFuseTime(fuseTime_ - 1);
  if (fuseTime_ != 1) Pop();
  return false;
}

void TNT::Pop() {
  if (pop_.isActive()) return;
  pop_ = Tweens::Value(*this, 1, kPopScale, kPopHalfDuration,
                       [this](float scale) {
                         SetScale({scale, scale, 1});
                       })
             .SetEase(Ease::InOutSine)
             .SetLoops(2, LoopType::Yoyo);
}

void TNT::BlowUp() {
  Instantiate(gameConfig().nukePrefab, object().position() + kBlastOffset);
  Remove();
  // This must follow Remove, which sets the scale back to 1.
  SetScale(Vec3(0));  // keep playing brings the coins back
}

void TNT::DefuseBomb() {
  Sounds::Stop();  // the fuse
  Sounds::Play(SoundType::Poof);
  Instantiate(gameConfig().smokePrefab, object().position() + kSmokeOffset);
  Remove();
}

void TNT::Remove() {
  SetEnabled(false);
  // The pop is stopped before the scale is reset, or its next step would overwrite it.
  pop_.Kill();
  SetScale(Vec3(1));
  for (const Handle<Coin> coin : tntCoins) {
    if (!coin) continue;
    coin->SetType(CoinType::Normal);
    coin->tnt = nullptr;
  }
  // The cell's link is cleared only if it still points to this bomb.
  if (ownerCell->tnt == this) ownerCell->tnt = nullptr;
  Destroy(object());
}

void TNT::SetScale(Vec3 scale) {
  object().SetLocalScale(scale);
  // The coins are scaled along with the bomb, one by one, and those already gone are skipped.
  for (const Handle<Coin> coin : tntCoins) {
    if (coin) coin->object().SetLocalScale(scale);
  }
}

}  // namespace tuppence
