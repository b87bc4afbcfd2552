#pragma once

namespace tuppence {

// What a press on a pile does.
enum class Tool {
  Rope,
  Chain,
  KeyLock,
  CoinType,
  ColorChange,
  Hammer,
  Tunnel,
  GlassPanel,
  FiveCoins,
  PreciseCoin,
  OneCoin
};

}  // namespace tuppence
