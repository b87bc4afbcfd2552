#include "services/remote_config/json_remote_config_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "services/service.h"

namespace tuppence::services {
namespace {

using Values = IRemoteConfigService::Values;

constexpr const char* kEmptySet = "{}";

std::optional<Values> ParseValues(std::string_view text) {
  const auto json = ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : json->items()) {
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

void Succeed(Object& owner, IRemoteConfigService::Done done) {
  Later(owner, [done = std::move(done)] { done({}); });
}

}  // namespace

JsonRemoteConfigService::JsonRemoteConfigService(std::string source) : source_(std::move(source)) {
  const std::filesystem::path& dataDir = Global<Platform>().dataDir;
  if (!dataDir.empty()) keptPath_ = dataDir / "last_remote_config.json";
}

void JsonRemoteConfigService::SetSettings(Settings, Object& owner, Done done) {
  Succeed(owner, std::move(done));
}

void JsonRemoteConfigService::SetDefaults(Values defaults, Object& owner, Done done) {
  defaults_ = std::move(defaults);
  Succeed(owner, std::move(done));
}

void JsonRemoteConfigService::Fetch(std::chrono::milliseconds, Object& owner, Done done) {
  if (source_.starts_with("http://") || source_.starts_with("https://")) {
    StartRoutine(owner, Download(std::move(done)));
  } else {
    Later(owner,
          [this, done = std::move(done)] { done(source_.empty() ? Accept(kEmptySet) : ReadSourceFile()); });
  }
}

Routine JsonRemoteConfigService::Download(Done done) {
  auto request = WebRequest::Get(source_);
  co_await request.Send();
  if (request.result() == WebRequest::Result::Success) {
    done(Accept(request.text()));
  } else {
    done({fmt::format("{}: {}", NameOf(request.result()), request.error())});
  }
}

IRemoteConfigService::Outcome JsonRemoteConfigService::ReadSourceFile() {
  // Only a regular file has a size, so a pipe or a device, which might never end, is refused here too.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(source_, error);
  if (error) return {fmt::format("cannot read {}: {}", source_, error.message())};
  if (size > kLargestFile) return {source_ + " is too large"};
  const auto text = ReadFile(source_);
  return text ? Accept(*text) : Outcome{"cannot read " + source_};
}

IRemoteConfigService::Outcome JsonRemoteConfigService::Accept(const std::string& text) {
  auto values = ParseValues(text);
  if (!values) return {"the configuration is not a JSON object"};
  fetched_ = std::move(values);
  KeepForNextLaunch(text);
  return {};
}

void JsonRemoteConfigService::KeepForNextLaunch(const std::string& text) const {
  if (keptPath_.empty() || ReadFile(keptPath_).value_or(kEmptySet) == text) return;
  try {
    WriteFileAtomically(keptPath_, text);
  } catch (const std::system_error& error) {
    Log::Warning("The remote configuration is not kept for the next launch: {}", error.what());
  }
}

void JsonRemoteConfigService::Activate(Object& owner, Done done) {
  Later(owner, [this, done = std::move(done)] {
    if (!fetched_) fetched_ = ParseValues(ReadFile(keptPath_).value_or(""));
    if (!fetched_) return done({"nothing has been fetched"});
    active_ = *fetched_;
    done({});
  });
}

std::vector<std::string> JsonRemoteConfigService::activeKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, text] : active_) keys.push_back(key);
  return keys;
}

RemoteValue JsonRemoteConfigService::GetValue(std::string_view key) const {
  for (const Values* values : {&active_, &defaults_}) {
    if (const auto entry = values->find(key); entry != values->end()) return {entry->second};
  }
  return {};
}

}  // namespace tuppence::services
