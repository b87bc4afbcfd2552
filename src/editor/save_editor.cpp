#include "editor/save_editor.h"

#include <algorithm>
#include <system_error>

#include "editor/panels/status_line.h"
#include "engine/core/input.h"
#include "engine/io/files.h"
#include "game/levels/level_reader.h"
#include "game/levels/level_rules.h"
#include "game/levels/level_writer.h"

namespace tuppence {
namespace {

// The file has no place for these.
void WarnOfWhatIsLeftOut(const BoardEditor& board) {
  for (int index = 0; index < kCellCount; ++index) {
    const CellEditor& cell = board.cell(index);
    if (!cell.coins.empty()) continue;
    if (cell.tunnel) StatusLine::Warning("Pile {} is empty, so its tunnel is not saved", index);
    if (!cell.anchoredPanels.empty())
      StatusLine::Warning("Pile {} is empty, so its glass is not saved", index);
  }
}

struct CheckedLevel {
  std::string text;
  std::vector<Objection> warnings;
};

// Read back as the game reads it. Nothing, with the reasons told, when the game would refuse the level or
// could never finish it.
std::optional<CheckedLevel> Check(const LevelData& level, const LevelNumber& number) {
  CheckedLevel checked{.text = WriteLevel(level)};
  try {
    checked.warnings = CheckLevel(ReadLevel(checked.text));
  } catch (const LevelError& error) {
    StatusLine::Error("Level {} is not saved: {}", number.text(), error.what());
    return std::nullopt;
  }
  const auto deadEnds = std::ranges::partition_point(checked.warnings, &Objection::isDeadEnd);
  if (deadEnds == checked.warnings.begin()) return checked;
  for (auto objection = checked.warnings.begin(); objection != deadEnds; ++objection)
    StatusLine::Error("Level {} is not saved: {}", number.text(), objection->text);
  return std::nullopt;
}

}  // namespace

void SaveEditor::Update() {
  if (Input::KeyWentDown(kKey)) OnSaveButtonClicked();
}

std::optional<LevelNumber> SaveEditor::OnSaveButtonClicked() {
  // While the scene fades out, the field already names the level to come, but the board is still the old one.
  if (LevelEditor::loadingLevel()) return std::nullopt;
  const LevelEditor& editor = *LevelEditor::Instance;
  const auto number = editor.ReadLevelNumber();
  if (!number) return std::nullopt;
  const auto checked = Check(editor.ToLevelData(), *number);
  if (!checked) return std::nullopt;

  try {
    WriteFileAtomically(number->path(), checked->text);
  } catch (const std::system_error& error) {
    StatusLine::Error("Level {} is not saved: {}", number->text(), error.what());
    return std::nullopt;
  }
  LevelEditor::SetEditorLevelIndex(number->value);
  editor.ShowLevelNumber(*number);
  StatusLine::Info("LEVEL {} SAVED!", number->text());
  for (const Objection& warning : checked->warnings) StatusLine::Warning("Take care: {}", warning.text);
  WarnOfWhatIsLeftOut(*editor.board);
  return number;
}

}  // namespace tuppence
