#include "services/journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace tuppence::services {
namespace {

using Json = nlohmann::ordered_json;

void Fill(Json& object, const Fields& fields) {
  for (const Field& field : fields) {
    std::visit([&](const auto& value) { object[field.name] = value; }, field.value);
  }
}

std::string LineOf(std::string_view type, const Fields& fields, const Fields& parameters) {
  Json record{{"type", type}};
  Fill(record, fields);
  if (!parameters.empty()) Fill(record["parameters"], parameters);
  return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

Journal::Journal(std::string_view fileName) {
  const std::filesystem::path& dataDir = Global<Platform>().dataDir;
  if (dataDir.empty()) return;
  path_ = dataDir / fileName;
  Open();
}

void Journal::Append(std::string_view type, const Fields& fields, const Fields& parameters) {
  if (path_.empty()) return;
  const std::string line = LineOf(type, fields, parameters);
  const std::scoped_lock lock(mutex_);
  if (!working_ || line.size() > kSizeLimit) return;
  if (size_ + line.size() > kSizeLimit) StartAfresh();
  size_ += line.size();
  if (file_ << line << std::flush) return;
  working_ = false;
  Log::Warning("Cannot write {}; its records are dropped.", path_.string());
}

bool Journal::isWorking() const {
  const std::scoped_lock lock(mutex_);
  return working_ && (path_.empty() || file_.good());
}

void Journal::Open() {
  file_.open(path_, std::ios::app);
  std::error_code error;
  size_ = std::filesystem::file_size(path_, error);
  if (error) size_ = 0;
}

void Journal::StartAfresh() {
  file_.close();
  std::error_code error;
  std::filesystem::rename(path_, path_.string() + ".old", error);
  if (!error) Open();
}

}  // namespace tuppence::services
