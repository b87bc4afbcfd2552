/*
 * Provides the developer's tools for a game scene: a bar of buttons and the two templates behind
 * them. AddDeveloperTools builds the bar and a hidden options panel, while the level chooser and
 * the recording hand are made from templates, which must be registered before they are asked for.
 * The hand is tracked in a global, because it outlives the scene whose button made it.
 */
#include "content/debug/developer_tools.h"

#include "content/ui/popup_frame.h"
#include "game/debug/debug_options_host.h"
#include "game/debug/debug_options_panel.h"
#include "game/debug/level_selector.h"
#include "game/debug/recording_hand.h"

namespace tuppence {
namespace {

constexpr Vec2 kItemSize{176, 156};
constexpr int kItemsPerRow = 4;

void BuildLevelSelectorItem(SceneObject& root) {
  root.Add<RectTransform>(kItemSize);
  root.Add<Image>(Sprite(Plate::kBlue.sprite));
  auto& item = root.Add<LevelSelectorItem>();
  // Left empty here, since one template serves for all levels.
  item.titleText = AddText(root, "Title", "", TextLook::kSmall).Inset(12, 8, 12, 22);
  Element(root.Add<Button>()).OnClick(item, &LevelSelectorItem::OnClick);
}

void BuildLevelSelector(SceneObject& root) {
  auto& popup = root.Add<LevelSelector>();
  const PopupFrame frame =
      AddPopupFrame(popup, {.title = "Levels", .size = {900, 1400}, .ribbon = Plate::kBlueRibbon});
  frame.backdrop.Tint(kBlack.WithAlpha(0.7f));
  AddCloseButton(frame).OnClick(popup, &LevelSelector::hideClass);

  const auto [view, content] = AddScrollView(AddWell(frame.panel, "Well").Inset(44, 130, 44, 66), "List");
  view.Stretch(0, 6);
  auto& grid = content.Add<GridLayoutGroup>();
  // Four items and three gaps take 4 * 176 + 3 * 18 = 758 units, which fits the 812 that the
  // insets leave of the panel's 900. Check this sum before changing the item's size or the number
  // per row.
  grid.cellSize = kItemSize;
  grid.spacing = Vec2(18);
  grid.padding = {.top = 20, .bottom = 20};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = kItemsPerRow;
  // Lets the content grow with its rows, which gives the view something to scroll.
  grid.fitsContent = true;
  popup.contents = content;
  popup.levelSelectorItemPrefab = {"LevelSelectorItem", BuildLevelSelectorItem};
}

// Over everything, and through scene loads, as a cursor is.
void BuildRecordingHand(SceneObject& root) {
  constexpr float kFingertipY = 45;
  root.Add<Canvas>(CanvasOrder::kCursor);
  const auto holder = AddGroup(root, "Hand");
  holder.Add<RecordingHand>().clickImage =
      AddImage(holder, "Click", "tutorial/ripple").At(0, kFingertipY).Hidden();
  // The ripple's centre and the glove's pivot share one point, so the turn leaves the fingertip on
  // the ripple.
  AddImage(holder, "Glove", "tutorial/hand").Pivot(Anchor::kBottom).At(0, kFingertipY).Turn(204);
}

struct Cursor {
  Handle<SceneObject> hand;
};

void ToggleRecordingHand() {
  Handle<SceneObject>& hand = Global<Cursor>().hand;
  // The handle is not cleared here. The next press relies on it testing false once its object is
  // gone, and then makes a new hand.
  if (hand) return Destroy(*hand);
  hand = Instantiate(Resources::Load("RecordingHand"));
  // Without this the hand would go with the scene. As the handle is global too, the button of the
  // next scene finds the same hand and can remove it.
  KeepAcrossScenes(*hand);
}

}  // namespace

void RegisterDeveloperTemplates() {
  Resources::AddTemplate("LevelSelector", BuildLevelSelector);
  Resources::AddTemplate("RecordingHand", BuildRecordingHand);
}

void AddDeveloperTools() {
  // Called for its effect alone: the host has to exist, and the result is not needed.
  DebugOptionsHost::Instance();
  SceneObject& root = SceneObject::Create("DeveloperTools");
  const auto column = AddScreen(root, CanvasOrder::kDeveloper);
  // A child of the root and not of the column, so it stretches over the whole canvas.
  auto& panel = AddGroup(root, "DebugOptionsPanel").Stretch().Hidden().Add<DebugOptionsPanel>();

  // In the margin beside the tray, where they cover nothing.
  const auto bar = AddStack(column, "Tools", 14).Pin(Anchor::kLeft, 46, -500).Scale(0.82f);
  AddIconButton(bar, "DebugOptions", Plate::kOrange, "icon/settings")
      .OnClick(panel, &DebugOptionsPanel::Toggle);
  AddIconButton(bar, "LevelSelector", Plate::kOrange, "icon/list")
      .OnClick(root.Add<LevelSelectorButton>(), &LevelSelectorButton::OnClick);
  AddIconButton(bar, "RecordingHand", Plate::kOrange, "tutorial/hand").OnClick(root, ToggleRecordingHand);
}

}  // namespace tuppence
