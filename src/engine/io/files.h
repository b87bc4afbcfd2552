#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tuppence {

// Empty when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a temporary file, syncs it and renames it, so that the path holds the old content or the new, whole.
// Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// A file below the asset folder.
std::filesystem::path AssetPath(std::string_view relativePath);

// Text from outside: empty when it is not JSON or is nested absurdly deep.
std::optional<nlohmann::json> ParseJson(std::string_view text);

// assets/config/<name>.json; empty when it is missing or malformed.
std::optional<nlohmann::json> LoadConfigAsset(std::string_view name);

}  // namespace tuppence
