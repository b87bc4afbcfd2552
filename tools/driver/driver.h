#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"
#include "driver/recording_devices.h"
#include "game/levels/level_data.h"

namespace tuppence {

class OffscreenSurface;

// Runs the real game without a window, on a simulated device at 60 frames a second. There is always an
// engine, so preferences can be read and stored before a start and after a quit. What cannot be done throws
// std::runtime_error.
class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kPatienceSeconds = 60;

  explicit Driver(Options options = {}, std::uint32_t seed = 1);
  ~Driver();

  // Launches as the program does, after quitting whatever runs.
  void Start();
  void StartEditor();
  // Replaces whatever runs with a fresh game scene on that level.
  void PlayLevel(LevelData level);
  void PlayLevelFile(const std::filesystem::path& path);
  void Quit();
  // As when the window is hidden or shown.
  void SetPaused(bool paused);

  void RunFrames(long count);
  void Wait(double seconds);
  // These two give up after kPatienceSeconds.
  void WaitUntil(const std::function<bool()>& done, std::string_view what = "the condition");
  void Settle();
  // As if the device had slept that long: the next frame is late by as much.
  void AdvanceClock(double seconds);

  // Each runs the frames in which the game sees it. Positions are window pixels from the top left.
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release();
  void TurnWheel(float notches);
  void Key(std::string_view name);
  void Type(std::string_view text);
  void Tap(int cell);
  void Click(std::string_view control);

  // Where Tap would press; empty for an empty pile.
  std::optional<Vec2> Aim(int cell) const;
  void Screenshot(const std::filesystem::path& path);
  nlohmann::json State() const;

  // In every run so far.
  int errorCount() const;
  long framesRun() const { return framesRun_; }

  // Changes take effect at the next start; the data folder is fixed.
  Options options;
  Recording recording;

 private:
  void PowerOn();
  void Launch(const Options& launchOptions);

  std::uint32_t seed_;
  double earlierSeconds_ = 0;  // that passed before this run, so that the calendar goes on across relaunches
  double sleptSeconds_ = 0;    // since the last frame
  int earlierErrors_ = 0;
  long framesRun_ = 0;
  bool launched_ = false;
  std::unique_ptr<OffscreenSurface> surface_;
  std::optional<App> app_;
};

}  // namespace tuppence
