/*
 * Reads and writes whole files, and finds and parses JSON config assets. Failed reads and bad JSON
 * come back as an empty optional, while a failed write throws. Config assets go through the path,
 * reading and parsing functions in turn, so the depth limit holds for them too.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/core/global.h"
#include "engine/core/platform.h"

namespace tuppence {
namespace {

// Copying, comparing and printing JSON recurse, so depth is bounded where the text comes in.
constexpr int kDeepestJson = 64;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The order counts: fflush hands the buffer to the system, and only then can fsync send it to the
// disk. An empty view may hold a null pointer, so fwrite is skipped for it.
bool WriteAndSync(const std::filesystem::path& path, std::string_view content) {
  const File file(std::fopen(path.c_str(), "wb"));
  return file &&
         (content.empty() || std::fwrite(content.data(), 1, content.size(), file.get()) == content.size()) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void SyncFolderOf(const std::filesystem::path& path) {
  const int folder = open(std::filesystem::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// Counts the open brackets outside strings: 64 nested ones pass, and the 65th ends the scan.
bool IsNestedTooDeep(std::string_view json) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < json.size() && depth <= kDeepestJson; ++i) {
    const char c = json[i];
    if (c == '"') inString = !inString;
    if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (c == '\\') ++i;
    } else {
      depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
  }
  return depth > kDeepestJson;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string content;
  char chunk[16384];
  while (!std::feof(file.get())) {
    content.append(chunk, std::fread(chunk, 1, sizeof chunk, file.get()));
    // A failed read need not set end-of-file, so without this check the loop might never end.
    if (std::ferror(file.get())) return std::nullopt;
  }
  return content;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  // The process id keeps two running copies apart, and staying in the same folder lets the rename
  // replace the file in one step.
  const std::string temporary = path.string() + '.' + std::to_string(getpid()) + ".tmp";
  if (!WriteAndSync(temporary, content) || std::rename(temporary.c_str(), path.c_str()) != 0) {
    // std::remove may change errno, so the cause is saved first.
    const int cause = errno;
    std::remove(temporary.c_str());
    throw std::system_error(cause, std::generic_category(), "cannot write " + path.string());
  }
  SyncFolderOf(path);
}

std::filesystem::path AssetPath(std::string_view relativePath) {
  // The path must be relative: operator/ would let an absolute one replace the asset folder.
  return Global<Platform>().assetDir / relativePath;
}

std::optional<nlohmann::json> ParseJson(std::string_view text) {
  if (IsNestedTooDeep(text)) return std::nullopt;
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return std::optional<nlohmann::json>(std::in_place, std::move(json));
}

std::optional<nlohmann::json> LoadConfigAsset(std::string_view name) {
  return ParseJson(ReadFile(AssetPath("config/" + std::string(name) + ".json")).value_or(""));
}

}  // namespace tuppence
