#include "editor/save_editor.h"

#include <system_error>

#include "editor/panels/status_line.h"
#include "engine/core/input.h"
#include "engine/io/files.h"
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

}  // namespace

void SaveEditor::Update() {
  if (Input::KeyWentDown(kKey)) OnSaveButtonClicked();
}

std::optional<LevelNumber> SaveEditor::OnSaveButtonClicked() {
  // While the scene fades out, the field already names the level to come, but the board is still the old one.
  if (LevelEditor::loadingLevel()) return std::nullopt;
  const LevelEditor& editor = *LevelEditor::Instance;
  auto number = editor.ReadLevelNumber();
  if (!number) return std::nullopt;

  LevelEditor::SetEditorLevelIndex(number->value);
  try {
    WriteFileAtomically(number->path(), WriteLevel(editor.ToLevelData()));
  } catch (const std::system_error& error) {
    StatusLine::Error("Level {} is not saved: {}", number->text, error.what());
    return std::nullopt;
  }
  editor.ShowLevelNumber(*number);
  StatusLine::Info("LEVEL {} SAVED!", number->text);
  WarnOfWhatIsLeftOut(*editor.board);
  return number;
}

}  // namespace tuppence
