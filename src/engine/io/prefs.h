#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Stored preferences. They are read from memory, and the changes of a frame reach the disk together or not
// at all. A value of another type reads as the default.
namespace tuppence::Prefs {

using Value = std::variant<int, float, std::string>;

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
std::optional<Value> Get(std::string_view key);
bool HasKey(std::string_view key);

void Set(std::string_view key, Value value);
void DeleteKey(std::string_view key);

// Switches are stored as 1 and 0, and only 1 reads as on.
inline bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) == 1; }
inline void SetBool(std::string_view key, bool on) { Set(key, on ? 1 : 0); }

// Until EndScratch, changes are kept in memory alone, and EndScratch forgets them: the stored values are as
// they were, on disk and in memory. For trying something out without a trace.
void BeginScratch();
void EndScratch();
bool isScratch();

// For the engine. What has not been committed by the end of the run is committed then.
void Load();
void Commit();

}  // namespace tuppence::Prefs
