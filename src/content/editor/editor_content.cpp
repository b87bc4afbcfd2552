/*
 * Puts the level editor's scene together and registers what it needs. RegisterEditor fills the
 * global configuration with sprites, names and the objective's prefab, then enters the popups and
 * both scenes. BuildScene runs when the scene is loaded: it makes the controller first, then the
 * table, and then the cards, which receive the controller to wire themselves to it. The status
 * line has a canvas of its own above the panels.
 */
#include "content/editor/editor_content.h"

#include "content/board/table.h"
#include "content/content.h"
#include "content/editor/editor_parts.h"
#include "editor/game_config_editor.h"
#include "editor/panels/pointer_guide.h"
#include "editor/panels/status_line.h"
#include "editor/popups/editor_glass_panel_popup.h"
#include "editor/popups/editor_tnt_popup.h"
#include "editor/popups/editor_tunnel_popup.h"
#include "engine/scene/scenes.h"

namespace tuppence {
namespace {

constexpr float kMiddleWidth = 730;  // between the cards

void AddPointerGuide(SceneObject& frame) {
  auto& guide = frame.Add<PointerGuide>();
  guide.targetText = AddText(frame, "Target", "", TextLook::kNumber.Sized(27).Colored(Palette::kTray))
                         .Size(kMiddleWidth, 40)
                         .Pin(Anchor::kBottom, 0, 96);
  // The tool's line covers heights 23 to 73 and the target's 76 to 116, so the two stay just clear
  // of each other.
  guide.toolText = AddText(frame, "Tool", "", TextLook::kSmall.Sized(32))
                       .Size(kMiddleWidth, 50)
                       .Pin(Anchor::kBottom, 0, 48);
  // Pivots on its left end, so that it can be turned and lengthened from the point where a drag
  // began.
  guide.dragLine = AddImage(frame, "DragLine", "ui/rounded_small")
                       .Tint(Palette::kOrange)
                       .Size(10)
                       .Pivot(Anchor::kLeft)
                       .Hidden();
}

// Over the popups, whose complaints it shows too.
void AddStatusLine() {
  SceneObject& object = SceneObject::Create("StatusLine");
  const auto plate = AddImage(AddEditorScreen(object, CanvasOrder::kEffects), "Plate", "ui/rounded");
  // The same place as the level's title, which the wider plate covers while a message shows. It
  // starts fully transparent, not inactive.
  plate.Size(kMiddleWidth, 116).Pin(Anchor::kTop, 0, -76).Add<CanvasGroup>().alpha = 0;

  auto& status = object.Add<StatusLine>();
  status.plate = plate;
  status.label = AddText(plate, "Message", "", TextLook::kSmall.Sized(36).Wrapped()).Stretch(20, 6);
  // Messages are shown literally, so text in them that looks like a tag is neither swallowed nor
  // styled.
  status.label->style.richText = false;
  status.infoColor = Palette::kGreen;
  status.warningColor = Palette::kOrange;
  status.errorColor = Palette::kRed;
}

void BuildScene() {
  AddSounds();
  // Made before the cards, each of which takes a reference to it or builds on the same frame.
  auto& editor = SceneObject::Create("LevelEditor").Add<LevelEditor>();
  editor.board = AddEditorTable();

  const auto frame = AddEditorScreen(SceneObject::Create("Panels"), CanvasOrder::kHud);
  editor.levelText = AddPlate(frame, "Title", Plate::kPill, "New level", TextLook::kLabel.Sized(52))
                         .Size(420, 104)
                         .Pin(Anchor::kTop, 0, -76)
                         .Inner<Text>();
  AddLevelCard(frame, editor);
  AddCoinsCard(frame, editor);
  AddObjectivesCard(frame, editor);
  AddObstaclesCard(frame, editor);
  AddViewCard(frame);
  AddPointerGuide(frame);
  AddStatusLine();
}

}  // namespace

void RegisterEditor() {
  GameConfigEditor& config = Global<GameConfigEditor>();
  for (int color = 0; color < kCoinColorCount; ++color)
    config.spritesCoin[color] = Sprite("chip/" + std::to_string(color));
  // Listed by colour number, in step with the sprites above: number 2 is "Red" and has the picture
  // "chip/2". Moving a name without its picture would mislabel a colour.
  config.colorNames = {"Light blue", "Light green", "Red",        "Yellow", "Purple", "Orange",
                       "Pink",       "Dark blue",   "Dark green", "Teal",   "Brown"};
  config.objectiveElementPrefab = {"Objective", BuildObjectiveElement};

  Resources::AddTemplate(EditorGlassPanelPopup::kName, BuildGlassPanelPopup);
  Resources::AddTemplate(EditorTNTPopup::kName, BuildTNTPopup);
  Resources::AddTemplate(EditorTunnelPopup::kName, BuildTunnelPopup);
  // RegisterContent calls this last, so these two come after the loader and the game in the order
  // of scenes.
  Scenes::Register(kEditorScene, BuildScene);
  Scenes::Register(kPlayTestScene, BuildPlayTestScene);
}

}  // namespace tuppence
