/*
 * Builds the right side of the level editor: the column of objectives, the card of obstacle tools
 * and the card of view options. The obstacle toggles and the dropdown are stored in LevelEditor,
 * whereas the objectives and the view options have components of their own that take the clicks.
 * BuildObjectiveElement makes a single entry for an objective, with a place number and a chip that
 * are filled in later.
 */
#include "content/editor/editor_parts.h"
#include "editor/panels/drag_controller.h"
#include "editor/panels/row_cutaway.h"
#include "editor/panels/toggle_hide_glass_panels.h"

namespace tuppence {
namespace {

// The column ends at 1334 + 150 = 1484, ten short of the cards at 1494, and those end at 1494 +
// 406 = 1900.
constexpr float kObjectivesLeft = 1334;
constexpr float kObjectivesWidth = 150;
constexpr float kLeft = 1494;
constexpr float kWidth = 406;

// In CoinType's order.
std::vector<Dropdown::Option> CoinTypeOptions() {
  // An option is known by its position, so a new coin type needs its entry at the matching place.
  // The two shutters share a picture and differ only in their text.
  return {{"No coin type", Sprite("icon/coin")},
          {"Hidden", Sprite("feature/hidden")},
          {"Ice", Sprite("feature/ice")},
          {"Shutter, closed", Sprite("feature/shutter")},
          {"Shutter, open", Sprite("feature/shutter")},
          {"TNT", Sprite("feature/tnt")}};
}

void AddCaption(SceneObject& card, std::string_view text, float height = 36) {
  AddText(card, "Caption", text, kEditorCaption.Aligned(Anchor::kBottomLeft)).Size(height);
}

}  // namespace

void BuildObjectiveElement(SceneObject& object) {
  // The entry is 150 - 32 = 118 wide, so it reaches 59 to either side of its centre. The number
  // covers -48 to -6 and the chip 3 to 45, which keeps them apart.
  object.Add<RectTransform>(Vec2(kObjectivesWidth - 32, 54));
  object.Add<Image>(Sprite("ui/field")).spriteScale = 0.7f;
  object.Add<DragController>();
  auto& entry = object.Add<ObjectiveElementEditor>();
  entry.placeText =
      AddText(object, "Place", "", TextLook::kNumber.Sized(26).Colored(Palette::kProse)).Size(42).At(-27, 0);
  entry.coinImage = AddImage(object, "Chip", "chip/0").Size(42).At(24, 0);
}

void AddObjectivesCard(SceneObject& frame, LevelEditor& editor) {
  const auto column = AddGroup(frame, "ObjectivesColumn").Size(kObjectivesWidth, 1252);
  column.Pivot(Anchor::kTopLeft).Pin(Anchor::kTopLeft, kObjectivesLeft, -18);
  auto& objectives = column.Add<ObjectivesEditor>();
  editor.objectivesEditor = objectives;

  // The card starts 98 below the column's top, just under the button, which is 96 high.
  const auto card = AddImage(column, "Card", "ui/panel").Blocking().Inset(0, 98, 0, 0);
  card->spriteScale = 0.55f;
  AddText(card, "Caption", "Drag to reorder", kEditorCaption.Sized(22))
      .Size(120, 60)
      .Pin(Anchor::kTop, 0, -46);
  const ScrollList list = AddScrollList(card, "ObjectivesList", 5);
  // The caption is 60 high around a centre at 46, so it ends at 76 and the list can begin at 84.
  list.view.Inset(10, 84, 10, 34);
  objectives.frame = card;
  // The entries belong in the scrolling content; the card around it is passed separately as the
  // frame.
  objectives.objectivesPanel = list.content;

  const auto button =
      AddSmallButton(column, "Objectives", Plate::kBlue, "Objectives").Size(kObjectivesWidth, 96);
  button.Pin(Anchor::kTop, 0, -48).OnClick(objectives, &ObjectivesEditor::OnObjectivesClicked);
  // The large lower inset keeps the caption in the upper part of the button and leaves the rest to
  // the arrow.
  button.Inner<Text>().Inset(10, 8, 10, 44);
  objectives.arrow = AddImage(button, "Arrow", "icon/arrow_down").Size(26).At(0, -14);
}

// In the order in which the tools overrule one another.
void AddObstaclesCard(SceneObject& frame, LevelEditor& editor) {
  const auto card = AddCard(frame, "Obstacles", {kLeft, 18}, {kWidth, 902});
  AddCaption(card, "Drag from run to run");
  editor.toggleRope = AddPictureToggle(card, "Rope", "Rope", "feature/rope");
  editor.toggleChain = AddPictureToggle(card, "Chain", "Chain", "feature/chain");
  editor.toggleKeyLock = AddPictureToggle(card, "KeyLock", "Key", "feature/key");
  AddCaption(card, "Click a run", 42);
  editor.dropDownMenu = AddDropdown(card, "CoinType", CoinTypeOptions());
  editor.toggleHammer = AddPictureToggle(card, "Hammer", "Hammer", "feature/hammer");
  AddCaption(card, "Click a pile", 42);
  editor.toggleTunnel = AddPictureToggle(card, "Tunnel", "Tunnel", "feature/tunnel");
  editor.toggleGlassPanel = AddPictureToggle(card, "Glass", "Glass", "feature/glass");
}

void AddViewCard(SceneObject& frame) {
  // The card above ends at 18 + 902 = 920, and this one at 926 + 344 = 1270, level with the foot
  // of the objectives column at 18 + 1252.
  const auto card = AddCard(frame, "View", {kLeft, 926}, {kWidth, 344});
  const auto hideGlass = AddToggle(card, "HideGlass", "Hide glass");
  // The component sits on the toggle it listens to, so LevelEditor needs no field for it.
  hideGlass.OnClick(hideGlass.Add<ToggleHideGlassPanels>(), &ToggleHideGlassPanels::OnButtonClicked);

  AddCaption(card, "To reach behind tall piles");
  const auto line = AddLine(card, 92);
  auto& cutaway = line.Add<RowCutaway>();
  // The button, the figure and the second button are created in the order in which they stand on
  // the line. The handlers are attached afterwards, when cutaway has its label.
  const auto fewer = AddSmallIconButton(line, "FewerRows", Plate::kBlue, "icon/minus");
  cutaway.label =
      AddText(line, "Rows", "", TextLook::kNumber.Sized(30).Colored(Palette::kProse)).Size(170, 60);
  const auto more = AddSmallIconButton(line, "MoreRows", Plate::kBlue, "icon/plus");
  cutaway.fewerButton = fewer.OnClick(cutaway, &RowCutaway::ShowFewer);
  cutaway.moreButton = more.OnClick(cutaway, &RowCutaway::ShowMore);
  AddKeycap(fewer, RowCutaway::kFewerKey).At(4, -2);
  AddKeycap(more, RowCutaway::kMoreKey).At(4, -2);
}

}  // namespace tuppence
