/*
 * Reads and writes the level files and the list of winning lines in the checkout. All access goes
 * through ReadText and WriteText, which put the checkout's folder before the path and throw on
 * failure.
 */
#include "levels/campaign.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

#include "game/board/tutorial/tutorial_progress.h"
#include "game/levels/level_reader.h"
#include "game/levels/level_writer.h"

namespace tuppence::level_tools::Campaign {
namespace {

constexpr std::string_view kLinesPath = "tests/fixtures/winning_lines.json";

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(TUPPENCE_CHECKOUT / path, std::ios::binary);
  // The flush is part of the test because buffered bytes may fail only then, and the destructor
  // would hide it. A file that did not open fails here too.
  if (!(file << text << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(TUPPENCE_CHECKOUT / path, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

std::filesystem::path PathOf(int id) { return fmt::format("assets/levels/Level {}.json", id); }
LevelData Load(int id) { return ReadLevel(ReadText(PathOf(id))); }
void Save(int id, const LevelData& level) { WriteText(PathOf(id), WriteLevel(level)); }

std::map<int, Line> LoadLines() {
  const auto json = nlohmann::json::parse(ReadText(kLinesPath));
  std::map<int, Line> lines;
  // JSON keys are text, in which 10 sorts before 2; the int keys of the map restore the order of
  // the levels.
  for (const auto& [id, line] : json.items()) lines[std::stoi(id)] = line.get<Line>();
  return lines;
}

void SaveLines(const std::map<int, Line>& lines) {
  std::vector<std::string> rows;
  for (const auto& [id, line] : lines)
    rows.push_back(fmt::format("  \"{}\": [{}]", id, fmt::join(line, ",")));
  WriteText(kLinesPath, fmt::format("{{\n{}\n}}\n", fmt::join(rows, ",\n")));
}

Line ForcedTaps(int id) {
  using namespace TutorialProgress;
  if (id == 1) return {kFirstLevelTaps.begin(), kFirstLevelTaps.end()};
  if (id == kNextBoxLevelId) return {kNextBoxLevelTaps.begin(), kNextBoxLevelTaps.end()};
  // Other levels force nothing, so their line is empty.
  return {};
}

}  // namespace tuppence::level_tools::Campaign
