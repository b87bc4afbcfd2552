/*
 * Keeps the preferences in a map in memory and writes changed keys to a database. The free
 * functions pass to one global Store, which reads the whole file when it is built. Set and Delete
 * alter the map and note the key, and Commit writes the noted keys together. Without a usable data
 * folder the same calls work in memory alone.
 */
#include "engine/io/prefs.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/io/prefs_database.h"

namespace tuppence::Prefs {
namespace {

constexpr std::string_view kFileName = "prefs.db";

class Store {
 public:
  Store() {
    const std::filesystem::path& folder = Global<Platform>().dataDir;
    if (folder.empty()) return;
    try {
      std::filesystem::create_directories(folder);
      OpenOrStartAfresh(folder / kFileName);
    } catch (const std::runtime_error& error) {
      Log::Error("[PREFS] Cannot write to the data folder {}, so progress will not be kept: {}",
                 folder.string(), error.what());
    }
  }
  ~Store() { Write(); }

  const Value* Find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
  }

  void Set(std::string_view key, Value value) {
    // Type and value must both match: int 1 and float 1 differ, so replacing one with the other
    // counts as a change.
    if (const Value* old = Find(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    NoteChange(key);
  }

  void Delete(std::string_view key) {
    if (!Find(key)) return;
    values_.erase(values_.find(key));
    NoteChange(key);
  }

  void Commit() {
    // The flag is cleared even if the write fails, so a failing disk is tried again after the next
    // change and not at every call.
    if (std::exchange(changed_, false)) Write();
  }

  void BeginScratch() {
    if (kept_) return;
    // Earlier changes go out first, while the map still holds their real values. A second call
    // returns above and so keeps the first copy.
    Commit();
    kept_ = values_;
  }

  void EndScratch() {
    if (kept_) values_ = *std::exchange(kept_, std::nullopt);
  }

  bool isScratch() const { return kept_.has_value(); }

 private:
  void OpenOrStartAfresh(const std::filesystem::path& file) {
    try {
      Open(file);
    } catch (const PrefsDatabase::Damaged& damage) {
      Log::Warning("[PREFS] The stored preferences are damaged ({}); they were set aside as {}",
                   damage.what(), PrefsDatabase::SetAside(file).string());
      // Open's local database was closed as the exception left it, so the file could be moved. A
      // failure this time reaches the constructor, which logs it.
      Open(file);
    }
  }

  void Open(const std::filesystem::path& file) {
    PrefsDatabase database(file);
    values_ = database.ReadAll();
    database_ = std::move(database);
  }

  void NoteChange(std::string_view key) {
    if (kept_) return;
    // Keys are noted only when there is a database, which lets Write use database_ without a
    // check.
    if (database_) unwritten_.emplace(key);
    changed_ = true;
  }

  // Keys that fail to be written go along with the next change, so the file always holds some whole frame.
  void Write() {
    if (unwritten_.empty()) return;
    try {
      database_->Write(unwritten_, values_);
      unwritten_.clear();
      failing_ = false;
    } catch (const PrefsDatabase::Failure& failure) {
      // Only the first failure in a row is logged; a success resets the flag.
      if (!std::exchange(failing_, true)) Log::Error("[PREFS] Cannot store progress: {}", failure.what());
    }
  }

  PrefsDatabase::Values values_;
  std::optional<PrefsDatabase::Values> kept_;  // while the changes are scratch
  PrefsDatabase::Keys unwritten_;
  std::optional<PrefsDatabase> database_;
  bool changed_ = false;
  bool failing_ = false;
};

template <class T, class Fallback>
T GetAs(std::string_view key, Fallback fallback) {
  // get_if gives null for a null pointer as well as for another type, so one test covers a missing
  // key and a mismatch.
  const T* value = std::get_if<T>(Global<Store>().Find(key));
  return value ? *value : T(fallback);
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return GetAs<int>(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return GetAs<float>(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return GetAs<std::string>(key, fallback);
}

std::optional<Value> Get(std::string_view key) {
  const Value* value = Global<Store>().Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

bool HasKey(std::string_view key) { return Global<Store>().Find(key) != nullptr; }

void Set(std::string_view key, Value value) { Global<Store>().Set(key, std::move(value)); }
void DeleteKey(std::string_view key) { Global<Store>().Delete(key); }

void BeginScratch() { Global<Store>().BeginScratch(); }
void EndScratch() { Global<Store>().EndScratch(); }
bool isScratch() { return Global<Store>().isScratch(); }

void Load() { Global<Store>(); }
void Commit() { Global<Store>().Commit(); }

}  // namespace tuppence::Prefs
