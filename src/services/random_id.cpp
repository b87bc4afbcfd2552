#include "services/random_id.h"

#include <fmt/core.h>

#include <array>
#include <random>

#include "engine/core/global.h"
#include "engine/core/platform.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"

namespace tuppence::services {

std::string NewRandomId(std::string_view purpose) {
  const Platform& platform = Global<Platform>();
  const std::string entropy = fmt::format("{} {} {} {}", platform.seed, platform.deviceId,
                                          Time::utcNow().time_since_epoch().count(), purpose);
  std::array<std::uint32_t, 4> words{};
  std::seed_seq(entropy.begin(), entropy.end()).generate(words.begin(), words.end());
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xffff,
                     words[2] >> 16, words[2] & 0xffff, words[3]);
}

std::string StoredRandomId(std::string_view key) {
  if (!Prefs::HasKey(key)) Prefs::Set(key, NewRandomId(key));
  return Prefs::GetString(key);
}

}  // namespace tuppence::services
