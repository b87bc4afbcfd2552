#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include "services/field.h"

namespace tuppence::services {

// Where a local service keeps what a real one would upload: a file in the data folder, one JSON object to a
// line. A full file becomes "<name>.old", in place of the one before, so the two stay within twice the limit.
// A journal that cannot be written says so once and drops its lines.
class Journal {
 public:
  static constexpr std::uintmax_t kSizeLimit = 1 << 20;

  explicit Journal(std::string_view fileName);

  // Writes {"type": type, fields..., "parameters": {...}}, the last if there are any. Any thread may call it.
  void Append(std::string_view type, const Fields& fields = {}, const Fields& parameters = {});

  // False once writing has failed.
  bool isWorking() const;

 private:
  void Open();
  void StartAfresh();

  std::filesystem::path path_;  // empty when the run has no data folder
  mutable std::mutex mutex_;
  std::ofstream file_;
  std::uintmax_t size_ = 0;
  bool working_ = true;
};

}  // namespace tuppence::services
