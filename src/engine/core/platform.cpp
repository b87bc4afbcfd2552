/*
 * Derives a calendar clock from engine time, and the asset folder from the program's location.
 */
#include "engine/core/platform.h"

#include "engine/core/time.h"

namespace tuppence {

std::chrono::system_clock::time_point Platform::SimulatedNow() {
  using namespace std::chrono;
  constexpr auto kLaunch = sys_days(2026y / January / 15) + 12h;
  return kLaunch + duration_cast<system_clock::duration>(duration<double>(Time::realTime()));
}

std::filesystem::path InstalledAssetDir() {
  // Two steps up drop the program's name and its folder: /opt/x/bin/app gives
  // /opt/x/share/tuppence.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tuppence";
}

}  // namespace tuppence
