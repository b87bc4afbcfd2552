/*
 * Gives editor tests the moves of a designer, built from clicks, drags and typed keys on the
 * running editor. SetUp makes the levels folder and starts the editor, and the helpers then stack
 * up: Drag and Click at the bottom, With around a switch, and above them whole edits such as
 * AddRuns, Link or AddGlass. Looks at the result go straight to the editor's objects or to the
 * files. The switches are toggles, so each helper assumes that its switch is off and leaves it
 * off.
 */
#pragma once

#include <fstream>

#include "editor/level_editor.h"
#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/graphics/camera.h"
#include "engine/io/files.h"
#include "engine/ui/canvas.h"
#include "game/levels/level_reader.h"
#include "support/scenario_test.h"

namespace tuppence {

// Works the editor as a designer does, through the pointer and the keys.
class EditorTest : public ScenarioTest {
 protected:
  static constexpr auto kBlue = CoinColor::BlueLight;
  static constexpr auto kRed = CoinColor::Red;

  void SetUp() override {
    std::filesystem::create_directories(levelsDir());
    game.StartEditor();
  }

  static LevelData level() { return LevelEditor::Instance->ToLevelData(); }
  static CellEditor& pile(int index) { return BoardEditor::Instance->cell(index); }
  std::string scene() const { return game.State()["scene"]; }
  bool popupIsOpen() const { return !game.State()["popups"].empty(); }

  std::filesystem::path PathOf(const std::string& number) const {
    return levelsDir() / ("Level " + number + ".json");
  }
  std::string FileText(const std::string& number) const {
    return ReadFile(PathOf(number)).value_or("no file");
  }

  // Screen points count y from the bottom and the pointer calls from the top: in a window 960
  // high, 100 becomes 860.
  static Vec2 ToWindow(Vec2 screenPoint) { return {screenPoint.x, Global<Screen>().size.y - screenPoint.y}; }
  // The front of that coin's edge.
  static Vec2 PointOf(CoinRef coin) {
    // The coin must exist, as at() throws for a position past the top of the pile. Aiming at the
    // edge reaches one coin even inside a run, where a tap on the pile could not choose it.
    const Vec3 front = pile(coin.cell).coins.at(coin.position)->position() + Vec3(0, -0.5f, 0);
    return ToWindow(Camera::main->WorldToScreenPoint(front));
  }
  static Vec2 PointOfObjective(int place) {
    const SceneObject& entry = LevelEditor::Instance->objectivesEditor->objectivesList.at(place)->object();
    return ToWindow(entry.GetInParent<Canvas>()->CanvasToScreen(entry.position()));
  }

  void Drag(Vec2 from, Vec2 to) {
    game.Press(from);
    game.Move(to);
    game.Release();
  }
  void ClickCoin(CoinRef coin) { Drag(PointOf(coin), PointOf(coin)); }
  // Settles after each control, so the next one may be something that the click before it opened,
  // such as an entry of a list.
  void Click(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
      game.Click(control);
      game.Settle();
    }
  }
  void Fill(std::string_view field, std::string_view text) {
    game.Click(field);
    game.Type(text);
  }
  // With that switch on meanwhile.
  void With(std::string_view toggle, const std::function<void()>& edit) {
    game.Click(toggle);
    edit();
    game.Click(toggle);
  }
  void WithCoinType(std::string_view type, const std::function<void()>& edit) {
    Click({"CoinType", type});
    edit();
    // The type stays chosen until another is picked, so later edits would carry it on without
    // this.
    Click({"CoinType", "No coin type"});
  }

  // Five coins on each.
  void AddRuns(CoinColor color, std::initializer_list<int> cells) {
    // The key picks the colour, by its place in the enum, and it stays picked for later edits.
    game.Key(EditPanel::kKeys[static_cast<int>(color)]);
    With("X5", [&] { TapAndSettle(cells); });
  }
  void Link(std::string_view tool, int from, int to) {
    With(tool, [&] { Drag(*game.Aim(from), *game.Aim(to)); });
  }
  void SetCoinType(std::string_view type, CoinRef coin) {
    WithCoinType(type, [&] { ClickCoin(coin); });
  }
  void RemoveCoin(CoinRef coin) {
    game.Key("space");
    With("Precise", [&] { ClickCoin(coin); });
    game.Key("space");
  }
  void AddTunnel(int cell, std::string_view color, int count) {
    With("Tunnel", [&] {
      // A first tap puts the tunnel there; the second opens its settings, where the colour is
      // chosen and coins are added one at a time.
      TapAndSettle({cell, cell});
      Click({"ChipColor", color});
      for (int i = 0; i < count; ++i) game.Click("Add");
      Click({"Set"});
    });
  }
  void AddGlass(int cell, std::string_view row) {
    With("Glass", [&] {
      TapAndSettle({cell});
      game.Click("Add");
      game.Type(row);
      Click({"Set"});
    });
  }

  void SaveAs(std::string_view number) {
    Fill("LevelNumber", number);
    game.Key("return");
    // Does not settle, so the status can be read as the save leaves it; Load settles, as the board
    // fades over to the new one.
    game.Key("s");
  }
  void Load(std::string_view number) {
    Fill("LevelNumber", number);
    Click({"Load"});
  }
};

}  // namespace tuppence
