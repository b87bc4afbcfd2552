/*
 * Gathers what the engine asks of the computer it runs on. ThisMachine reads the seed, the device
 * id and the memory size once, as it is called, but hands over the clock and the network check as
 * functions, so that each later call gets a fresh answer. UserDataDir stands apart and reads only
 * the environment.
 */
#include "engine/host/machine.h"

#include <SDL_cpuinfo.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "engine/io/files.h"

namespace tuppence {
namespace {

std::string HostName() {
  char name[256] = {};
  // The last byte stays zero, so that a name cut short still ends.
  gethostname(name, sizeof name - 1);
  return name;
}

// A salted hash (FNV-1a), so that the machine's own id never reaches a service.
std::string DeviceId() {
  const std::string machineId = ReadFile("/etc/machine-id").value_or("");
  std::uint64_t hash = 0xCBF29CE484222325;
  // The bytes are unsigned, or one above 127 would be sign-extended and flip the hash's upper
  // bits.
  for (const unsigned char byte : "tuppence:" + (machineId.empty() ? HostName() : machineId)) {
    hash = (hash ^ byte) * 0x100000001B3;
  }
  return fmt::format("{:016x}", hash);
}

ReachabilityStatus ReachabilityThrough(const ifaddrs& link) {
  // An interface without an address has a null ifa_addr, so the pointer is tested before the
  // family.
  const bool addressed =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  if (!addressed || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK)) {
    return ReachabilityStatus::NotReachable;
  }
  // Linux names mobile broadband links this way, as in wwan0.
  const bool isModem = std::string_view(link.ifa_name).starts_with("ww");
  return isModem ? ReachabilityStatus::ReachableViaCarrierDataNetwork
                 : ReachabilityStatus::ReachableViaLocalAreaNetwork;
}

ReachabilityStatus Reachability() {
  auto best = ReachabilityStatus::NotReachable;
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return best;
  for (const ifaddrs* link = links; link; link = link->ifa_next)
    best = std::max(best, ReachabilityThrough(*link));
  freeifaddrs(links);
  return best;
}

std::filesystem::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

Platform ThisMachine() {
  return {.seed = std::random_device()(),
          .deviceId = DeviceId(),
          .memoryMegabytes = SDL_GetSystemRAM(),
          .utcNow = std::chrono::system_clock::now,
          .reachability = Reachability};
}

std::filesystem::path UserDataDir() {
  // An unset variable gives an empty path, which is not absolute, so it falls through to HOME as a
  // relative one does.
  if (auto folder = PathFromEnvironment("XDG_DATA_HOME"); folder.is_absolute()) return folder;
  if (auto home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local" / "share";
  throw std::runtime_error("HOME is not set; name a folder for progress with --data-dir");
}

}  // namespace tuppence
