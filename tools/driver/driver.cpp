/*
 * Runs the game frame by frame in place of a window's loop, and rebuilds it between runs. A launch
 * goes through Quit, which folds the errors and elapsed time of a finished run into totals and
 * powers on an idle app, so app_ holds a value outside that swap. RunFrames is the one place here
 * that advances the engine, and the waits build on it.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include <cmath>

#include "driver/game_probe.h"
#include "engine/core/global.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/host/gl/offscreen_surface.h"
#include "engine/io/curl_transport.h"
#include "engine/io/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/video_player.h"
#include "game/levels/level_override.h"
#include "game/levels/level_reader.h"
#include "sdk/core/mosk_core.h"

namespace tuppence {

Driver::Driver(Options options, std::uint32_t seed) : options(std::move(options)), seed_(seed) { PowerOn(); }

// Defined here because unique_ptr needs the complete OffscreenSurface, which the header only
// declares.
Driver::~Driver() = default;

void Driver::PowerOn() {
  const auto utcNow = [this] {
    const std::chrono::duration<double> offset(earlierSeconds_ + sleptSeconds_);
    return Platform::SimulatedNow() + std::chrono::duration_cast<std::chrono::system_clock::duration>(offset);
  };
  Host host;
  host.platform = {.dataDir = options.dataDir, .seed = seed_, .utcNow = utcNow};
  host.sound = std::make_unique<RecordingSoundDevice>(recording);
  host.haptics = std::make_unique<RecordingHapticsDevice>(recording);
  host.network = std::make_unique<CurlTransport>(CurlTransport::kSimulationPatience);
  app_.emplace(std::move(host));
}

void Driver::Quit() {
  if (!std::exchange(launched_, false)) return;
  // Time and errors are read before the app goes. errorCount() already includes earlierErrors_, so
  // it replaces that total and is not added to it.
  const double runSeconds = Time::realTime();
  earlierErrors_ = errorCount();
  app_.reset();
  earlierSeconds_ += runSeconds + std::exchange(sleptSeconds_, 0);
  PowerOn();
}

void Driver::Launch(const Options& launchOptions) {
  Quit();
  launched_ = true;
  app_->Launch(launchOptions);
}

void Driver::Start() {
  Launch(options);
  RunFrames(1);
}

void Driver::StartEditor() {
  Options editorOptions = options;
  editorOptions.content.editor = true;
  Launch(editorOptions);
  RunFrames(1);
}

void Driver::PlayLevel(LevelData level) {
  if (!launched_) Launch(options);
  Global<LevelOverride>().level = std::move(level);
  // The first game scene reads remote values for the whole run, so it waits for them as behind the loader.
  const auto loading = Scenes::Load(kGameScene);
  loading->allowActivation = false;
  WaitUntil([] { return mosk::MoskCore::remoteConfigManager().IsInitalized(); }, "the remote configuration");
  loading->allowActivation = true;
  RunFrames(1);
}

void Driver::PlayLevelFile(const std::filesystem::path& path) {
  // Read before PlayLevel is entered, so a file that cannot be read leaves the current run as it
  // was.
  const auto text = ReadFile(path);
  if (!text) throw std::runtime_error("cannot read " + path.string());
  PlayLevel(ReadLevel(*text));
}

void Driver::SetPaused(bool paused) {
  app_->engine().SetFocused(!paused);
  app_->engine().SetPaused(paused);
}

void Driver::RunFrames(long count) {
  for (long i = 0; i < count; ++i, ++framesRun_)
    app_->engine().Frame(kFrame + std::exchange(sleptSeconds_, 0));
}

// Rounds to whole frames: 0.5 s runs 30, and anything under half a frame runs none.
void Driver::Wait(double seconds) { RunFrames(std::lround(seconds / kFrame)); }

// The condition is tested before each frame and once more after the last; 60 s at 60 frames a
// second allows 3600. One that already holds costs no frame.
void Driver::WaitUntil(const std::function<bool()>& done, std::string_view what) {
  for (long framesLeft = std::lround(kPatienceSeconds / kFrame); !done(); --framesLeft) {
    if (framesLeft == 0) throw std::runtime_error(fmt::format("waited {} s for {}", kPatienceSeconds, what));
    RunFrames(1);
  }
}

void Driver::Settle() { WaitUntil(GameProbe::IsSettled, "the game to settle"); }

// A launched game gets the sleep as part of its next frame: 10 s makes that frame 10 + 1/60 s
// long, and the one after is normal again. With nothing launched, only the calendar moves.
void Driver::AdvanceClock(double seconds) { (launched_ ? sleptSeconds_ : earlierSeconds_) += seconds; }

void Driver::Screenshot(const std::filesystem::path& path) {
  if (!surface_) surface_ = std::make_unique<OffscreenSurface>();
  // The simulated clock outruns a clip's decoder, which drawing does not wait for.
  Tracked<VideoPlayer>::ForEach([](const VideoPlayer& player) { player.frame(); });
  WritePng(path, surface_->Capture());
}

int Driver::errorCount() const { return earlierErrors_ + CaughtErrorCount(); }

}  // namespace tuppence
