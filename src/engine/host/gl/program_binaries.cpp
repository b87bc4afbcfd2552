/*
 * Keeps linked programs on disk, so that a later run can hand the driver its own binary instead of
 * compiling. Load and Keep derive the same path and key from a program's name and sources. Load
 * returns false for whatever does not fit, and the caller can then compile, link and call Keep.
 * Both need a current GL context.
 */
#include "engine/host/gl/program_binaries.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/global.h"
#include "engine/core/platform.h"
#include "engine/io/files.h"

namespace tuppence::ProgramBinaries {
namespace {

// A file holds the key, the format and then the binary.
struct Header {
  std::size_t key;
  GLenum format;
};

std::string DriverString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  // glGetString gives null on an error, which a std::string cannot be made from.
  return text ? text : "";
}

std::size_t KeyOf(const std::string& sources) {
  return std::hash<std::string>()(sources + DriverString(GL_RENDERER) + DriverString(GL_VERSION));
}

std::optional<std::filesystem::path> PathOf(const std::string& name) {
  const std::filesystem::path& dataDir = Global<Platform>().dataDir;
  if (dataDir.empty() || !Offered()) return std::nullopt;
  return dataDir / "programs" / (name + ".bin");
}

}  // namespace

bool Offered() {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

bool Load(GLuint program, const std::string& name, const std::string& sources) {
  const auto path = PathOf(name);
  const std::optional<std::string> file = path ? ReadFile(*path) : std::nullopt;
  Header header{};
  // A file no longer than its header holds no binary, and a shorter one could not fill the header.
  if (!file || file->size() <= sizeof header) return false;
  std::memcpy(&header, file->data(), sizeof header);
  if (header.key != KeyOf(sources)) return false;

  glProgramBinary(program, header.format, file->data() + sizeof header,
                  static_cast<GLsizei>(file->size() - sizeof header));
  // A driver may refuse a binary whose key matches, and says so only through the link status.
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked == GL_TRUE;
}

void Keep(GLuint program, const std::string& name, const std::string& sources) {
  const auto path = PathOf(name);
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (!path || length <= 0) return;

  Header header{.key = KeyOf(sources), .format = 0};
  std::string file(sizeof header + length, '\0');
  glGetProgramBinary(program, length, nullptr, &header.format, file.data() + sizeof header);
  // Copied in last, because glGetProgramBinary fills in the format.
  std::memcpy(file.data(), &header, sizeof header);
  std::error_code ignored;
  std::filesystem::create_directories(path->parent_path(), ignored);
  try {
    WriteFileAtomically(*path, file);
  } catch (const std::exception&) {
    // A full disk costs the next start its compile, and nothing more.
  }
}

}  // namespace tuppence::ProgramBinaries
