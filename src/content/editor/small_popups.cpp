/*
 * Builds two editor popups, one for the fuse of a TNT coin and one for the queue of coins in a
 * tunnel. Each puts its popup component on the root object first, so that the frame and the
 * buttons can refer to it, and then fills that component's fields with the widgets. In the tunnel
 * popup the chips are not built here: the component gets the scrolling content and a template to
 * make them from.
 */
#include "content/editor/editor_parts.h"
#include "editor/game_config_editor.h"
#include "editor/popups/editor_tnt_popup.h"
#include "editor/popups/editor_tunnel_popup.h"

namespace tuppence {
namespace {

constexpr float kChipSize = 58;

// The options follow the colour numbers from 0, so the position chosen in the dropdown is also the
// number of the colour.
std::vector<Dropdown::Option> ColorOptions() {
  const GameConfigEditor& config = gameConfigEditor();
  std::vector<Dropdown::Option> options;
  for (int color = 0; color < kCoinColorCount; ++color) {
    options.push_back({std::string(config.colorNames[color]), config.spritesCoin[color]});
  }
  return options;
}

// No size is set here because the grid's cells give each chip its 58 x 58.
void BuildChip(SceneObject& object) {
  object.Add<RectTransform>();
  object.Add<Image>();
  object.Add<TunnelCoinEditor>();
}

// A line of chips fills one box.
ScrollList AddChipGrid(SceneObject& well) {
  const ScrollList list = AddScrollView(well, "Queue");
  list.view.Stretch(10, 18);
  auto& grid = list.content.Add<GridLayoutGroup>();
  grid.cellSize = Vec2(kChipSize);
  grid.spacing = Vec2(6);
  grid.padding.left = 14;
  grid.childAlignment = Anchor::kTopLeft;
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // A row holds one box of coins. Chips repeat every 58 + 6 = 64, so n of them need 64n - 6 plus
  // 14 of padding. The tunnel's well leaves 1002 - 20 = 982, enough for 15 (968) but not for 16
  // (1032).
  grid.constraintCount = kBoxCapacity;
  grid.fitsContent = true;
  return list;
}

}  // namespace

void BuildTNTPopup(SceneObject& object) {
  auto& popup = object.Add<EditorTNTPopup>();
  const PopupFrame frame = AddEditorPopupFrame(popup, "TNT", {760, 560});
  AddImage(frame.panel, "Picture", "feature/tnt").Size(240).At(-190, 30);
  AddText(frame.panel, "Caption", "Fuse, in moves", kEditorProse.Sized(38)).Size(340, 60).At(130, 85);
  popup.fuseInput = AddInputField(frame.panel, "Fuse", "Number").Size(340, kLineHeight).At(130, 5);
  // Submitting the number closes the popup through the same method as the Done button.
  popup.fuseInput->Submitted.Subscribe(popup, &EditorTNTPopup::hideClass);

  const auto buttons = AddRow(frame.panel, "Buttons", 30).Pin(Anchor::kBottom, 0, 105);
  AddSmallButton(buttons, "Remove", Plate::kRed, "Remove TNT")
      .Size(310, 100)
      .OnClick(popup, &EditorTNTPopup::RemoveButtonClicked);
  AddSmallButton(buttons, "Close", Plate::kGreen, "Done", "icon/check")
      .Size(310, 100)
      .OnClick(popup, &EditorTNTPopup::hideClass);
}

void BuildTunnelPopup(SceneObject& object) {
  using Self = EditorTunnelPopup;
  auto& popup = object.Add<Self>();
  const PopupFrame frame = AddEditorPopupFrame(popup, "Tunnel", {1120, 840});
  // The cross only hides the popup, whereas Set and Remove tunnel have handlers of their own.
  AddCloseButton(frame).OnClick(popup, &Self::hideClass);
  AddText(frame.panel, "Caption", "The queue: the first coin comes out first", kEditorProse)
      .Size(1000, 50)
      .At(0, 266);
  const ScrollList queue = AddChipGrid(AddWell(frame.panel, "Well").Size(1002, 288).At(0, 90));
  popup.tunnelCoinsRect = queue.content;
  // A name paired with a builder function; BuildChip runs for each chip that is made from it.
  popup.tunnelCoinPrefab = {"TunnelCoin", BuildChip};

  const auto edits = AddRow(frame.panel, "Edits", kLineGap).At(0, -135);
  popup.dropDown = AddDropdown(edits, "ChipColor", ColorOptions()).Size(340, kLineHeight);
  // The scroll comes after the add, or it would stop at the old end of the queue. The list is
  // captured by value because the local is gone when the click arrives; popup refers to the
  // component, which outlives this function.
  AddSmallButton(edits, "Add", Plate::kBlue, "Add", "icon/plus")
      .Size(200, 92)
      .OnClick(popup, [&popup, queue] {
        popup.AddButtonClicked();
        ScrollToEnd(*queue.view);
      });
  // The labels speak of the queue's order while the methods speak of top and bottom: First goes
  // with the top, Last with the bottom.
  AddSmallButton(edits, "RemoveFromTop", Plate::kOrange, "First", "icon/minus")
      .Size(212, 92)
      .OnClick(popup, &Self::RemoveFromTopButtonClicked);
  AddSmallButton(edits, "RemoveFromBottom", Plate::kOrange, "Last", "icon/minus")
      .Size(212, 92)
      .OnClick(popup, &Self::RemoveFromBottomButtonClicked);

  const auto buttons = AddRow(frame.panel, "Buttons", 30).Pin(Anchor::kBottom, 0, 115);
  AddSmallButton(buttons, "Remove", Plate::kRed, "Remove tunnel")
      .Size(380, 100)
      .OnClick(popup, &Self::RemoveButtonClicked);
  AddSmallButton(buttons, "Set", Plate::kGreen, "Set", "icon/check")
      .Size(380, 100)
      .OnClick(popup, &Self::SetButtonClicked);
}

}  // namespace tuppence
