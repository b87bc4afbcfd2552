/*
 * Ties coins together and parts them again. A rope is recorded on both of its coins, which share a
 * handle to it and a pair number. A chain is recorded on the chained coin, which points to its
 * anchor, while the anchor counts its chains and lends them covers from its chain circle. Keys and
 * padlocks have no body between them and are matched by number alone. Partners are not stored but
 * looked up on the board by those numbers.
 */
#include "game/board/links/chain.h"
#include "game/board/links/rope.h"
#include "game/board/runs.h"
#include "game/board/tabletop.h"
#include "game/foundation/game_config.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr float kRopeSlack = 0.3f;
constexpr float kChainSlack = 0.1f;
constexpr Vec3 kRopeCutOffset{0, -1, 0};
constexpr Vec3 kChainCutOffset{0, -0.5f, 0};
constexpr Vec3 kAnchorSparkOffset{0, 0, -0.5f};

Vec3 Midpoint(const Coin& a, const Coin& b) { return (a.position() + b.position()) / 2.f; }

void Stretch(Tether& tether, SceneObject& startPin, SceneObject& endPin, float slack) {
  tether.startPin = startPin;
  tether.endPin = endPin;
  // The body need not exist yet, since the tether keeps the length until it is built. Pins 2 apart
  // with a slack of 0.3 give a length of 2.3.
  tether.ChangeLength(glm::distance(startPin.position(), endPin.position()) + slack);
}

}  // namespace

// The index must not be 0, which PartnerOf reads as "no pair", and no other rope on the board may
// share it, or the lookup could return a wrong coin.
void Tabletop::ConnectCoinsWithRope(Coin& coin1, Coin& coin2, int index) {
  Rope& rope = Instantiate<Rope>(gameConfig().ropePrefab, &object());
  for (Coin* end : {&coin1, &coin2}) {
    end->Wear(end->coinAttachPoint, gameConfig().coinAttachPointPrefab);
    end->connectionIndex = index;
    end->rope = rope;
  }
  Stretch(rope, *coin1.coinAttachPoint, *coin2.coinAttachPoint, kRopeSlack);
}

void Tabletop::CutRope(Coin& coin, Coin& partner) {
  Sounds::Play(SoundType::RopeBreak);
  Rope& rope = *coin.rope;
  rope.Tear();
  rope.ShowCutAt(Midpoint(coin, partner) + kRopeCutOffset);
  rope.DestroyAfterCut();
  for (Coin* end : {&coin, &partner}) {
    // ConnectKeyLock puts a key's attach point on as well, so a key keeps it when its rope goes.
    if (!end->isKey) Coin::TakeOff(end->coinAttachPoint);
    end->connectionIndex = 0;
    end->rope = nullptr;
  }
}

void Tabletop::ConnectCoinsWithChain(const Coins& connectedCoins) {
  Coin& anchor = *connectedCoins.front();
  anchor.isChained = true;
  // The anchor is wrapped first because AddChain takes a cover from the chain circle that this
  // puts on. The list must hold at least the anchor, its first coin.
  WrapInChains(anchor);
  for (Coin* chained : std::span(connectedCoins).subspan(1)) AddChain(anchor, *chained);
}

void Tabletop::WrapInChains(Coin& anchor) {
  anchor.Wear(anchor.chainCircle, gameConfig().chainCirclePrefab).Get<ChainCircle>()->EnableChainCovers();
  for (Coin* coin : GetGroupOfCoin(anchor)) {
    coin->EnableAllChainMain();
    if (coin != coin->ownerCell->topCoin()) coin->EnableAllChainConnect();
  }
}

void Tabletop::AddChain(Coin& anchor, Coin& chained) {
  Chain& chain = Instantiate<Chain>(gameConfig().chainPrefab, &object());
  chain.startCover = anchor.chainCircle->Get<ChainCircle>()->OccupyCoverNear(chained.position());
  SceneObject& endPin =
      chained.Wear(chained.chainSourceAttachPoint, gameConfig().chainSourceAttachPointPrefab);
  Stretch(chain, *chain.startCover->chainAttachPoint, endPin, kChainSlack);
  chained.chain = chain;
  chained.chainedCoin = anchor;
  ++anchor.chainCount;
}

void Tabletop::RemoveChains(Coin& coin, SoundType sound) {
  // Both links are cleared at once, so a second call for the same coin stops here and cannot lower
  // the anchor's count twice.
  if (!coin.chainedCoin) return;
  Coin& anchor = *std::exchange(coin.chainedCoin, nullptr);
  Chain& chain = *std::exchange(coin.chain, nullptr);
  --anchor.chainCount;

  Sounds::Play(sound);
  chain.ShowCutAt(Midpoint(anchor, coin) + kChainCutOffset);
  chain.ropeCutParticle->SetParent(nullptr);  // it outlives the chain
  Instantiate(gameConfig().chainPSSmallPrefab, anchor.position() + kAnchorSparkOffset);

  ChainCircle& circle = *anchor.chainCircle->Get<ChainCircle>();
  // The count is already lowered, so the circle is told how many chains remain: with three chains,
  // the first removal passes 2 and the last passes 0, after which the anchor is released below.
  for (const int slot : circle.ReleaseCovers(chain.startCover.get(), coin.position(), anchor.chainCount)) {
    anchor.DisableChainConnectOfIndex(slot);
  }
  if (anchor.chainCount <= 0) anchor.OnAllChainsRemoved();
  Coin::TakeOff(coin.chainSourceAttachPoint);
  chain.DestroyAfterCut();
}

void Tabletop::ConnectKeyLock(Coin& key, Coin& locked, int index) {
  key.Wear(key.key, gameConfig().keyPrefab);
  key.Wear(key.coinAttachPoint, gameConfig().coinAttachPointPrefab);
  key.isKey = true;
  locked.Wear(locked.keyLock, gameConfig().keyLockPrefab);
  locked.isLocked = true;
  key.keyLockIndex = locked.keyLockIndex = index;
}

// The member pointer lets one search serve both ropes and key pairs. The coin itself is skipped,
// as it carries the number too, and the result is null once no other coin on the board has it.
Coin* Tabletop::PartnerOf(const Coin& coin, int Coin::*pairNumber) const {
  if (coin.*pairNumber == 0) return nullptr;
  for (Coin* other : CoinsOnBoard()) {
    if (other != &coin && other->*pairNumber == coin.*pairNumber) return other;
  }
  return nullptr;
}

Coin* Tabletop::RopePartnerOf(const Coin& coin) const { return PartnerOf(coin, &Coin::connectionIndex); }

Coin* Tabletop::KeyLockPartnerOf(const Coin& coin) const { return PartnerOf(coin, &Coin::keyLockIndex); }

}  // namespace tuppence
