/*
 * Plays clips through a Speaker and measures the length and peak of what the mixer puts out. The
 * fixture's constructor configures OpenAL before a test makes its Speaker, NextSample reads the
 * growing output file, and Listen gathers samples into one sound. The read position moves on from
 * one Listen to the next, so they have to follow the order of the sounds.
 */
#include "engine/host/speaker.h"

#include <gmock/gmock.h>

#include <cstring>

#include "engine/io/files.h"
#include "support/temp_dir.h"

namespace tuppence {
namespace {

// Listens to the real mixer, by having OpenAL write a wave file in place of using a sound card.
class SpeakerTest : public testing::Test {
 protected:
  struct Sound {
    double seconds = 0;
    float peak = 0;
  };

  SpeakerTest() {
    const auto config = folder.path() / "alsoft.conf";
    WriteFileAtomically(config,
                        "drivers=wave\nchannels=mono\nsample-type=float32\nfrequency=44100\n"
                        "output-limiter=false\n[wave]\nfile=" +
                            wave.string() + "\n");
    setenv("ALSOFT_CONF", config.c_str(), /*replace=*/1);
  }

  // Waits for the next sound and for a quarter of a second of silence after it.
  Sound Listen() {
    Sound sound;
    // Silence before the sound does not end the loop, because the peak is still 0 then.
    for (int quiet = 0; sound.peak == 0 || quiet < AudioClip::kSampleRate / 4;) {
      const float sample = NextSample();
      quiet = sample > 0.01f ? 0 : quiet + 1;
      // Only loud samples add to the length, so neither a short gap nor the closing silence
      // counts.
      if (quiet == 0) sound = {sound.seconds + 1.0 / AudioClip::kSampleRate, std::max(sound.peak, sample)};
    }
    return sound;
  }

  float NextSample() {
    float sample = 0;
    // The mixer writes while the test reads, so the file is read again until it holds one more
    // whole sample; a file that cannot be read yet counts as empty.
    while (heard.size() < position + sizeof sample) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      heard = ReadFile(wave).value_or("");
    }
    std::memcpy(&sample, &heard[position], sizeof sample);
    position += sizeof sample;
    return sample;
  }

  TempDir folder;
  std::filesystem::path wave = folder.path() / "out.wav";
  std::string heard;
  std::size_t position = 68;  // past the header
};

TEST_F(SpeakerTest, FollowsPitchVolumeOverlapAndStops) {
  const auto steady = [](int samples) { return [samples] { return std::vector<float>(samples, 0.2f); }; };
  const AudioClip brief("brief", steady(AudioClip::kSampleRate / 2));
  const AudioClip endless("endless", steady(AudioClip::kSampleRate * 20));
  const Object first, second;
  Speaker speaker;

  speaker.Play(brief, 2, first.id());
  const Sound high = Listen();
  // Half a second of samples at pitch 2 lasts 0.25 seconds.
  EXPECT_NEAR(high.seconds, 0.25, 0.01);

  speaker.SetListenerVolume(0.25f);
  speaker.Play(brief, 1, first.id());
  speaker.Play(brief, 1, first.id());
  // Two overlapping clips at a quarter of the volume add up to 2 * 0.25 = 0.5 of the first peak.
  EXPECT_NEAR(Listen().peak / high.peak, 0.5, 0.1);

  speaker.Play(endless, 1, first.id());
  speaker.Play(brief, 1, second.id());
  speaker.Stop(first.id());
  // The range is 0.45 to 1.55 seconds: the second object's clip must play its 0.5 to the end,
  // while the endless one would go on for 20.
  EXPECT_NEAR(Listen().seconds, 1, 0.55);
}

}  // namespace
}  // namespace tuppence
