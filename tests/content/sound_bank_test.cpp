/*
 * Synthesises every sound effect and holds each to the same limits on length, peak, edges and
 * loudness. The set of sounds heard so far carries over from one type to the next, to catch
 * duplicates.
 */
#include "content/sounds/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/sounds/mastering.h"
#include "content/sounds/track.h"

namespace tuppence {
namespace {

// A NaN would slip through here, since std::max keeps the old peak; the all_of check in the test
// fails on one.
float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(SoundBank, EveryEffectIsShortSoftEdgedLevelAndItsOwn) {
  std::set<std::vector<float>> heard;
  for (int index = 0; index < kSoundTypeCount; ++index) {
    SCOPED_TRACE(index);
    const auto type = static_cast<SoundType>(index);
    const std::vector<float> sound = SynthesiseSound(type);
    const std::span samples(sound);

    // Fatal, because first(8) and last(64) below are undefined on a shorter span.
    ASSERT_GT(sound.size(), Synth::SamplesIn(0.05f));
    ASSERT_TRUE(std::ranges::all_of(sound, [](float sample) { return std::abs(sample) < 0.75f; }));
    EXPECT_LT(sound.size(), Synth::SamplesIn(type == SoundType::Coin ? 0.2f : 2));
    EXPECT_LT(Peak(samples.first(8)), 0.02f);
    EXPECT_LT(Peak(samples.last(64)), 0.001f);
    EXPECT_NEAR(Synth::Loudness(sound), 0.14f, 0.05f);
    // Synthesis must be repeatable, sample for sample.
    EXPECT_TRUE(sound == SynthesiseSound(type));
    EXPECT_TRUE(heard.insert(sound).second);
  }
}

}  // namespace
}  // namespace tuppence
