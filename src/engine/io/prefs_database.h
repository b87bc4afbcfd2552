#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/io/prefs.h"

struct sqlite3;

namespace tuppence {

// The preferences on disk. Private to Prefs.
class PrefsDatabase {
 public:
  using Values = std::map<std::string, Prefs::Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  // What every operation throws. `Damaged` blames the file's content rather than the disk or a lock.
  struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
  };
  struct Damaged : Failure {
    using Failure::Failure;
  };

  // Creates the file if there is none.
  explicit PrefsDatabase(const std::filesystem::path& path);

  Values ReadAll();
  // In one transaction. A key that has no value is removed.
  void Write(const Keys& keys, const Values& values);

  // Moves a closed database to a name that is still free, and returns that name.
  static std::filesystem::path SetAside(const std::filesystem::path& path);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace tuppence
