/*
 * Carries out a player's gestures on a running game and remembers the first errors its log
 * reports. The Try gestures answer false when their goal is out of reach, so callers can fire them
 * blindly. An error that the game catches itself shows only in the log, so runs finish with
 * RequireNoCaughtError, which throws the remembered line.
 */
#include "fuzz/rig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/render/frame_describer.h"
#include "engine/ui/pointer.h"
#include "game/levels/level_reader.h"

namespace tuppence::fuzz {

void Require(bool holds, std::string_view claim) {
  if (!holds) throw std::runtime_error(fmt::format("expected that {}", claim));
}

void RequireSoundLevelFiles(const std::filesystem::path& folder) {
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    // The result is dropped: a file that ReadLevel refuses makes it throw, and that is the
    // finding. Subfolders are not searched.
    if (file.path().extension() == ".json") ReadLevel(ReadFile(file).value(), Strictness::Draft);
  }
}

std::string ReadCheckoutFile(std::string_view relativePath) {
  return ReadFile(std::filesystem::path(TUPPENCE_CHECKOUT) / relativePath).value();
}

Rig::Rig(const std::filesystem::path& folder, std::uint32_t seed)
    : Driver({.dataDir = folder / "data"}, seed) {
  // The lambda holds this, so the destructor must detach it; its body runs while both strings
  // still exist.
  Log::SetListener([this](Log::Severity severity, std::string_view line) {
    if (line.starts_with("Caught in ") && firstCaughtError_.empty()) firstCaughtError_ = line;
    if (severity >= Log::Severity::Error && firstError_.empty()) firstError_ = line;
  });
}

Rig::~Rig() { Log::SetListener(nullptr); }

bool Rig::TryClick(std::string_view control) {
  if (std::ranges::count(FindReachableControls(), control, &ReachableControl::name) == 0) return false;
  Log::Debug("[PLAYER] click {}", control);
  Click(control);
  return true;
}

// A runtime_error is swallowed only while aiming. One thrown by Tap itself still gets out.
bool Rig::TryTap(int cell) {
  try {
    if (!Aim(cell)) return false;
  } catch (const std::runtime_error&) {
    return false;  // there is no board, or the pile is out of sight
  }
  Log::Debug("[PLAYER] tap {}", cell);
  Tap(cell);
  return true;
}

bool Rig::TryUse(std::string_view control) {
  if (!TryClick(control)) return false;
  Settle();
  Look();
  return true;
}

void Rig::Look() { Global<FrameDescriber>().Describe(); }

void Rig::RequireNoCaughtError() const {
  if (!firstCaughtError_.empty()) throw std::runtime_error(firstCaughtError_);
}

}  // namespace tuppence::fuzz
