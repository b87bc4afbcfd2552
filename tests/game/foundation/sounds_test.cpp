/*
 * Checks pitch and vibration by putting recording devices in place of the real ones. A call to
 * Sounds::Play reaches them through the Sounds component that the fixture builds.
 */
#include "game/foundation/sounds.h"

#include "engine/audio/haptics.h"
#include "engine/core/global.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/current_game.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class SoundsTest : public EngineTest {
 protected:
  struct Speaker : SoundDevice {
    void Play(const AudioClip&, float pitch, ObjectId) override { pitches.push_back(pitch); }
    void Stop(ObjectId) override {}
    void SetListenerVolume(float) override {}
    std::vector<float> pitches;
  };
  struct Motor : HapticsDevice {
    void Vibrate(Vibration) override { ++pulses; }
    int pulses = 0;
  };

  SoundsTest() {
    SceneObject& object = SceneObject::Create("Sounds");
    Sounds& sounds = object.Add<Sounds>();
    sounds.audioSource = object.Add<AudioSource>();
    sounds.audioSourcePitch = object.Add<AudioSource>();
  }

  static void Define(SoundType type) {
    // A type without a definition has no clip to play, so tests call this first for the sounds
    // they need.
    Sounds::Instance->definitions.push_back({type, std::make_shared<AudioClip>("clip", nullptr)});
  }

  // Provide takes ownership and returns the base type. The cast back is valid because the object
  // was created as a Speaker in the same expression.
  Speaker& speaker = static_cast<Speaker&>(Provide<SoundDevice>(std::make_unique<Speaker>()));
  Motor& motor = static_cast<Motor&>(Provide<HapticsDevice>(std::make_unique<Motor>()));
};

TEST_F(SoundsTest, RisingPitchClimbsUntilAPause) {
  Define(SoundType::Coin);
  // Each pause follows its sound. Pitch climbs by 0.025 across the pauses of 0.2, and the 0.4
  // after the third sound sends the fourth back to 1.025.
  for (const double pause : {0.2, 0.2, 0.4, 0.0}) {
    Sounds::Play(SoundType::Coin, PitchMode::Rising);
    RunFor(pause);
  }
  // Without a mode the pitch is exactly 1, even right after a rising one.
  Sounds::Play(SoundType::Coin);
  EXPECT_THAT(speaker.pitches,
              ElementsAre(FloatEq(1.025f), FloatEq(1.05f), FloatEq(1.075f), FloatEq(1.025f), 1));
}

TEST_F(SoundsTest, AButtonVibratesWhenItHasASoundAndVibrationIsOn) {
  Sounds::Play(SoundType::Button);
  EXPECT_EQ(motor.pulses, 0);
  Define(SoundType::Button);
  Sounds::Play(SoundType::Button);
  EXPECT_EQ(motor.pulses, 1);
  CurrentGame::SetVibrate(false);
  Sounds::Play(SoundType::Button);
  EXPECT_EQ(motor.pulses, 1);
  // Two sounds from three presses: the first had no definition, and turning vibration off did not
  // silence the third.
  EXPECT_EQ(speaker.pitches.size(), 2u);
}

}  // namespace
}  // namespace tuppence
