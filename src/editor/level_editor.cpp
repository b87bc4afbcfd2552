/*
 * Connects the editor's board, panels and switches. A level to open is left in a global by
 * LoadOnStart and picked up by Start in the next scene. Load fills the board before the panels,
 * which are then brought up to date. In the other direction, activeTool reads the switches for the
 * board, and ToLevelData joins the board's record with what the panels hold.
 */
#include "editor/level_editor.h"

#include "editor/panels/status_line.h"
#include "engine/core/parse.h"
#include "engine/core/screen.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "game/board/links/physics_solver.h"
#include "game/foundation/current_game.h"
#include "game/levels/level_files.h"

namespace tuppence {
namespace {

constexpr std::string_view kLevelIndexKey = "EditorLevelIndex";
constexpr int kFrameRate = 60;

// Kept outside LevelEditor because the number is set for a scene whose LevelEditor does not exist
// yet.
struct PendingLoad {
  std::optional<LevelNumber> number;
};

}  // namespace

std::filesystem::path LevelNumber::path() const { return Global<LevelFiles>().PathOf(value); }

int LevelEditor::editorLevelIndex() { return Prefs::GetInt(kLevelIndexKey, 1); }
void LevelEditor::SetEditorLevelIndex(int index) { Prefs::Set(kLevelIndexKey, index); }

void LevelEditor::LoadOnStart(LevelNumber number) { Global<PendingLoad>().number = std::move(number); }
bool LevelEditor::loadingLevel() { return Global<PendingLoad>().number.has_value(); }

RopeBody& LevelEditor::AddPhysicsRope() { return PhysicsSolver::AddPhysicsRope(); }
RopeBody& LevelEditor::AddPhysicsChain() { return PhysicsSolver::AddPhysicsChain(); }

void LevelEditor::Awake() {
  SingletonComponent::Awake();
  // Writes back what it reads, so that the default of 1 is really stored when there was no entry.
  SetEditorLevelIndex(editorLevelIndex());
  Global<Screen>().targetFrameRate = kFrameRate;
  CurrentGame::ApplySwitches();
}

void LevelEditor::Start() {
  // Taking the number also clears it, so a later scene begins empty unless LoadOnStart is called
  // again. From here on loadingLevel returns false, even while Load is still running.
  if (const auto number = std::exchange(Global<PendingLoad>().number, std::nullopt)) Load(*number);
}

// After a failure the number field stays empty, so that a stray S cannot put the empty board over the file.
void LevelEditor::Load(const LevelNumber& number) const {
  const auto text = ReadFile(number.path());
  if (!text)
    return StatusLine::Error("Level {} is not loaded: cannot read {}", number.text(), number.path().string());
  try {
    // The text is parsed in full before the switch or the board is touched, so a parsing error
    // leaves both as they were.
    const LevelData level = ReadLevel(*text, Strictness::Draft);
    toggleHardLevel->SetIsOn(level.hard);
    board->Init(level);
  } catch (const LevelError& error) {
    return StatusLine::Error("Level {} is not loaded: {}", number.text(), error.what());
  }
  editPanel->UpdateAllButtonData();
  objectivesEditor->LoadObjectivesPanel();
  // Reached only when all went well, as both failures return earlier.
  ShowLevelNumber(number);
  StatusLine::Info("Level {} loaded", number.text());
}

std::optional<LevelNumber> LevelEditor::ReadLevelNumber(std::string_view complaintWhenEmpty) const {
  const std::string text(Trim(levelNoInput->text()));
  // Input such as \" 07 \" is trimmed, read as 7 and shown again as 7. Values below 1 are refused
  // like text that is no number; only an empty field brings the caller's own complaint.
  if (const auto value = ParseNumber<int>(text); value && *value >= 1) {
    const LevelNumber number{*value};
    levelNoInput->SetText(number.text());
    return number;
  }
  if (text.empty()) {
    StatusLine::Error("{}", complaintWhenEmpty);
  } else {
    StatusLine::Error("'{}' is not a level number", text);
  }
  return std::nullopt;
}

void LevelEditor::ShowLevelNumber(const LevelNumber& number) const {
  levelText->SetText("Level " + number.text());
  levelNoInput->SetText(number.text());
}

Tool LevelEditor::activeTool() const {
  if (toggleRope->isOn()) return Tool::Rope;
  if (toggleChain->isOn()) return Tool::Chain;
  if (toggleKeyLock->isOn()) return Tool::KeyLock;
  // The coin type comes from the dropdown, not from a switch, but has its place in the order: with
  // a type chosen, an active rope switch still wins, while the hammer has no effect until the
  // dropdown is back on Normal.
  if (activeCoinType() != CoinType::Normal) return Tool::CoinType;
  if (toggleColorChange->isOn()) return Tool::ColorChange;
  if (toggleHammer->isOn()) return Tool::Hammer;
  if (toggleTunnel->isOn()) return Tool::Tunnel;
  if (toggleGlassPanel->isOn()) return Tool::GlassPanel;
  if (toggleX5->isOn()) return Tool::FiveCoins;
  // With nothing switched on, a press handles one coin at the top of the pile.
  return togglePrecise->isOn() ? Tool::PreciseCoin : Tool::OneCoin;
}

void LevelEditor::Recount() const {
  editPanel->UpdateAllButtonData();
  objectivesEditor->UpdateObjectivesPanel();
}

LevelData LevelEditor::ToLevelData() const {
  // The board's record lacks the hard flag and the objectives, so both are filled in here. The
  // objectives come from the panel as it stands, not from the colours that the board noted on
  // loading.
  LevelData level = board->ToLevelData();
  level.hard = toggleHardLevel->isOn();
  level.objectives = objectivesEditor->colors();
  return level;
}

}  // namespace tuppence
