#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/routine.h"
#include "services/remote_config/remote_config_service.h"

namespace tuppence::services {

// Fetches a JSON object from a file or an http(s) URL, and keeps the last good one in the data folder. A
// member that is not a string reads as its JSON text. Every fetch goes to the source, whatever the settings,
// so that an edit shows at the next launch; the time-out is WebRequest's.
class JsonRemoteConfigService final : public IRemoteConfigService {
 public:
  static constexpr std::uintmax_t kLargestFile = 8 << 20;

  // Without a source it fetches an empty set.
  explicit JsonRemoteConfigService(std::string source);

  void SetSettings(Settings settings, Object& owner, Done done) override;
  void SetDefaults(Values defaults, Object& owner, Done done) override;
  void Fetch(std::chrono::milliseconds cacheExpiration, Object& owner, Done done) override;
  void Activate(Object& owner, Done done) override;

  std::vector<std::string> activeKeys() const override;
  RemoteValue GetValue(std::string_view key) const override;

 private:
  Routine Download(Done done);
  Outcome ReadSourceFile();
  Outcome Accept(const std::string& text);
  void KeepForNextLaunch(const std::string& text) const;

  std::string source_;
  std::filesystem::path keptPath_;  // empty when the run has no data folder
  std::optional<Values> fetched_;
  Values active_;
  Values defaults_;
};

}  // namespace tuppence::services
