/*
 * Names the sound effects that Sounds::Play looks up, and gives their number.
 */
#pragma once

namespace tuppence {

enum class SoundType {
  Coin,
  WrongTap,
  CloseLid,
  HolderMove,
  LevelComplete,
  LevelFail,
  Button,
  RopeBreak,
  Reveal,
  IceBreak01,
  IceBreak02,
  IceBreak03,
  Shutter,
  Unlock1,
  Unlock2,
  Poof,
  DeepWhoosh,
  LifeAdded,
  Chain,
  Fuse,
  GlassBreak,
  WoodBreak,
};

// Keep in step with the enum: WoodBreak, the last, is 21.
inline constexpr int kSoundTypeCount = 22;

}  // namespace tuppence
