/*
 * Exercises file replacement in a temporary folder, including an empty file and a target that
 * cannot be replaced, and then feeds the JSON parser texts that it must accept or refuse.
 */
#include "engine/io/files.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace tuppence {
namespace {

TEST(FilesTest, AWriteReplacesTheFileOrThrowsAndLeavesNoLitter) {
  const TempDir folder;
  const auto file = folder.path() / "file";
  const auto occupied = folder.path() / "occupied";
  std::filesystem::create_directory(occupied);

  WriteFileAtomically(file, std::string(40000, 'x'));
  EXPECT_EQ(ReadFile(file).value().size(), 40000u);
  WriteFileAtomically(file, "");
  EXPECT_EQ(ReadFile(file), "");
  // A directory stands at the target, so the text cannot take its place.
  EXPECT_THROW(WriteFileAtomically(occupied, "text"), std::system_error);
  EXPECT_EQ(ReadFile(occupied), std::nullopt);
  // Only "file" and "occupied" may remain; a temporary file left by the failed write would be a
  // third entry.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(FilesTest, RefusesJsonThatIsMalformedOrAbsurdlyDeep) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // Brackets within a string do not count as depth. In the second case the escaped quote keeps the
  // string open, so its 500 brackets are text; in the fifth the backslash itself is escaped, the
  // string ends, and the 500 levels are real. The last number overflows a double.
  const std::pair<std::string, bool> cases[] = {
      {nested(20), true}, {R"(["\")" + nested(500) + R"("])", true}, {nested(100000), false},
      {"", false},        {R"(["\\",)" + nested(500) + "]", false},  {"{} x", false},
      {"1e999", false}};
  for (const auto& [text, accepted] : cases) {
    EXPECT_EQ(ParseJson(text).has_value(), accepted) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace tuppence
