#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace tuppence {

enum class ReachabilityStatus { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the host tells the engine about the machine; read it as Global<Platform>(). The defaults describe a
// simulated device. Sound, haptics and the network come in the same way, each provided as a global.
struct Platform {
  std::filesystem::path assetDir;
  std::filesystem::path dataDir;  // empty: nothing is stored on disk
  std::uint32_t seed = 1;
  std::string identifier = "local.application";
  std::string version = "0.0.0";
  std::string deviceId = "simulated-device";
  int memoryMegabytes = 4096;
  std::function<std::chrono::system_clock::time_point()> utcNow = SimulatedNow;
  std::function<ReachabilityStatus()> reachability = [] {
    return ReachabilityStatus::ReachableViaLocalAreaNetwork;
  };

  // A fixed date plus the real time of the frames run so far.
  static std::chrono::system_clock::time_point SimulatedNow();
};

// share/tuppence beside the running program's bin folder, in a build tree and in an installation alike.
std::filesystem::path InstalledAssetDir();

}  // namespace tuppence
