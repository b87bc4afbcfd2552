/*
 * Supplies the building blocks of the editor's screens, cards, popups and controls. They wrap the
 * game's own widgets and give them sizes that suit kEditorSize. Cards return a stack, lines go
 * into the stack and controls into the lines, so callers rarely place anything by hand.
 */
#include "content/editor/editor_kit.h"

#include <cctype>

namespace tuppence {
namespace {

constexpr float kCardMargin = 26;
constexpr float kHeadingHeight = 74;
constexpr float kButtonHeight = 92;
constexpr float kPlateLip = 10;

}  // namespace

Element<RectTransform> AddEditorScreen(SceneObject& root, int sortingOrder) {
  root.Add<Canvas>(sortingOrder).referenceSize = kEditorSize;
  return AddGroup(root, "Frame").Size(kEditorSize.x, kEditorSize.y);
}

PopupFrame AddEditorPopupFrame(Popup& popup, std::string_view title, Vec2 size) {
  const PopupFrame frame = AddPopupFrame(popup, {.title = title, .size = size, .ribbon = Plate::kBlueRibbon});
  // Must follow AddPopupFrame, since the canvas is looked up on the popup's object, and this size
  // replaces the one it has by then.
  popup.object().Get<Canvas>()->referenceSize = kEditorSize;
  return frame;
}

Element<VerticalLayoutGroup> AddCard(SceneObject& frame, std::string_view heading, Vec2 topLeft, Vec2 size) {
  const auto card = AddImage(frame, std::string(heading) + "Card", "ui/panel").Blocking();
  // `topLeft.y` counts downwards from the frame's top while the layout's y points up, hence the
  // sign.
  card.Size(size.x, size.y).Pivot(Anchor::kTopLeft).Pin(Anchor::kTopLeft, topLeft.x, -topLeft.y);
  card->spriteScale = 0.55f;
  AddText(card, "Heading", heading,
          TextLook::kNumber.Sized(34).Colored(Palette::kMuted).Aligned(Anchor::kLeft))
      .Size(size.x - 2 * kCardMargin - 12, 50)
      .Pin(Anchor::kTop, 0, -kHeadingHeight / 2 - 4);

  const auto stack =
      AddStack(card, "Lines", kLineGap).Inset(kCardMargin, kHeadingHeight, kCardMargin, kCardMargin);
  stack->childAlignment = Anchor::kTop;
  stack->stretchesChildren = true;
  return stack;
}

Element<HorizontalLayoutGroup> AddLine(SceneObject& card, float height) {
  return AddRow(card, "Line", kLineGap).Size(height);
}

Element<Button> AddSmallButton(SceneObject& parent, std::string name, const Plate& plate,
                               std::string_view label, std::string_view icon) {
  constexpr float kIconSize = 46;
  constexpr float kMargin = 20;
  const auto image = AddPlate(parent, std::move(name), plate, label, kEditorLabel).Size(240, kButtonHeight);
  image->spriteScale = 0.75f;
  // With an icon the label starts at 20 + 46 = 66, just where the icon ends. The bottom inset
  // keeps the label off the plate's lip, and the icon is raised by half the lip to stay level with
  // it.
  image.Inner<Text>().Inset(kMargin + (icon.empty() ? 0 : kIconSize), 0, kMargin, kPlateLip);
  if (!icon.empty()) {
    AddImage(image, "Icon", icon).Size(kIconSize).Pin(Anchor::kLeft, kMargin + kIconSize / 2, kPlateLip / 2);
  }
  return Element(image.Add<Button>());
}

Element<Button> AddSmallIconButton(SceneObject& parent, std::string name, const Plate& plate,
                                   std::string_view icon) {
  const auto button = AddIconButton(parent, std::move(name), plate, icon).Size(kLineHeight);
  button.Inner<Image>()->spriteScale = 0.6f;
  return button;
}

Element<Toggle> AddPictureToggle(SceneObject& parent, std::string name, std::string_view label,
                                 std::string_view picture) {
  const auto toggle = AddToggle(parent, std::move(name), label);
  AddImage(toggle, "Picture", picture).Size(66).Pin(Anchor::kLeft, 46);
  // The picture spans 13 to 79, so the label starts at 88. The 120 on the right stay free of text.
  toggle.Inner<Text>().Inset(88, 0, 120, 0);
  return toggle;
}

void ScrollToEnd(ScrollView& view) {
  // The limit of the scroll depends on the laid-out content. Without this step, maxOffset would
  // still ignore the row just added.
  UpdateLayout();
  view.ScrollTo(view.maxOffset());
}

Element<Image> AddKeycap(SceneObject& control, std::string_view key) {
  std::string legend(key);
  // `key` must not be empty, as front() needs a character.
  legend.front() = static_cast<char>(std::toupper(legend.front()));
  // One letter gives 34, a square cap, and "delete" gives 104.
  const float width = 20 + 14 * static_cast<float>(legend.size());
  const auto cap = AddImage(control, "Keycap", "ui/rounded_small").Tint(Palette::kInk).Size(width, 34);
  AddText(cap, "Key", legend, TextLook::kNumber.Sized(24)).Stretch(3, 0);
  return cap.Pivot(Anchor::kRight).Pin(Anchor::kTopRight, 4, -11);
}

}  // namespace tuppence
