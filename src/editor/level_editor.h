#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "editor/board_editor.h"
#include "editor/panels/edit_panel.h"
#include "editor/panels/objectives_editor.h"
#include "engine/physics/rope_body.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace tuppence {

// A level's number, from 1. However it was typed, it names one file: "07" is level 7.
struct LevelNumber {
  int value;

  std::string text() const { return std::to_string(value); }
  std::filesystem::path path() const;
};

// The controller of the editor's scene.
class LevelEditor final : public SingletonComponent<LevelEditor> {
 public:
  // The number last loaded or saved. It is stored.
  static int editorLevelIndex();
  static void SetEditorLevelIndex(int index);

  // The next editor scene begins with that level; any other begins empty.
  static void LoadOnStart(LevelNumber number);
  static bool loadingLevel();

  static RopeBody& AddPhysicsRope();
  static RopeBody& AddPhysicsChain();

  void Awake() override;
  void Start() override;

  // The content of the number field, which is shown again as the number it means. When that is no level
  // number, the designer is told.
  std::optional<LevelNumber> ReadLevelNumber(std::string_view complaintWhenEmpty = "ENTER LEVEL NO!!!") const;
  void ShowLevelNumber(const LevelNumber& number) const;

  // Several switches may be on at once; the first in Tool's order wins.
  Tool activeTool() const;
  CoinType activeCoinType() const { return static_cast<CoinType>(dropDownMenu->value()); }

  // Brings the colours' counts and the objectives in line with the board.
  void Recount() const;
  LevelData ToLevelData() const;

  Handle<BoardEditor> board;
  Handle<EditPanel> editPanel;
  Handle<ObjectivesEditor> objectivesEditor;
  Handle<Text> levelText;
  Handle<InputField> levelNoInput;
  Handle<Dropdown> dropDownMenu;  // its entries are numbered as CoinType, with Normal for no tool

  Handle<Toggle> togglePrecise;
  Handle<Toggle> toggleRope;
  Handle<Toggle> toggleChain;
  Handle<Toggle> toggleKeyLock;
  Handle<Toggle> toggleX5;
  Handle<Toggle> toggleColorChange;
  Handle<Toggle> toggleTunnel;
  Handle<Toggle> toggleHammer;
  Handle<Toggle> toggleGlassPanel;
  Handle<Toggle> toggleHardLevel;

 private:
  void Load(const LevelNumber& number) const;
};

}  // namespace tuppence
