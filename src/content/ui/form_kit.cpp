/*
 * Builds a toggle, a dropdown and a text field on the same plate. The component goes on the
 * plate's own object, so moving or sizing the returned element moves or sizes the whole control.
 * The child pieces are made here and handed to the component through its fields. A dropdown also
 * gets a hidden list with a button for each option, whose presses call back into the Dropdown.
 */
#include "content/ui/form_kit.h"

namespace tuppence {
namespace {

constexpr Vec2 kControlSize{360, 80};
constexpr float kMargin = 22;
constexpr float kOptionHeight = 66;
constexpr float kOptionIconSize = 48;

constexpr TextLook kFieldText = TextLook::kNumber.Sized(38).Colored(Palette::kProse).Aligned(Anchor::kLeft);

Element<Image> AddBox(SceneObject& parent, std::string name) {
  return AddImage(parent, std::move(name), "ui/field").Size(kControlSize.x, kControlSize.y);
}

// Returns the picture, if the option has one.
Handle<Image> AddOptionLook(SceneObject& holder, const Dropdown::Option& option, float rightMargin) {
  const bool hasPicture = option.sprite != Sprite();
  // With a picture the label starts at 22 + 48 + 14 = 84. The picture's centre is pinned at 22 +
  // 24 = 46, so it spans 22 to 70 and leaves a gap of 14.
  const float left = hasPicture ? kMargin + kOptionIconSize + 14 : kMargin;
  AddText(holder, "Label", option.label, kFieldText).Inset(left, 0, rightMargin, 0);
  if (!hasPicture) return nullptr;
  return AddImage(holder, "Picture", option.sprite.name())
      .Size(kOptionIconSize)
      .Pin(Anchor::kLeft, kMargin + kOptionIconSize / 2);
}

// Reads the options from the component, so they must already have been moved into it.
void AddList(Dropdown& dropdown) {
  const auto list = AddGroup(dropdown.object(), "List").Hidden();
  list.Add<Canvas>();
  dropdown.list = list;

  // The list's canvas is centred on the button, so it takes three times its size to be sure of the screen.
  const auto outside = Element(AddGroup(list, "CloseList").Size(0).Add<Button>());
  outside.OnClick(dropdown, &Dropdown::CloseList).rect().SetAnchors(Vec2(-1), Vec2(2));

  const auto count = static_cast<float>(dropdown.options().size());
  // Three options give 66 * 3 + 22 = 220, which leaves 11 above and below the rows. Blocking keeps
  // a press on those margins from reaching the close button behind.
  const auto panel = AddBox(list, "Options").Size(kControlSize.x, kOptionHeight * count + kMargin).Blocking();
  dropdown.listPanel = panel;
  const auto stack = AddStack(panel, "Stack", 0).Stretch();
  stack->stretchesChildren = true;
  for (int i = 0; const Dropdown::Option& option : dropdown.options()) {
    const auto row = Element(AddGroup(stack, option.label).Size(kOptionHeight).Add<Button>());
    // `value` is a copy taken as the row is made, so each button keeps its own index, counted from
    // 0; a reference to `i` would not.
    row.OnClick(dropdown, [&dropdown, value = i++] { dropdown.Choose(value); });
    AddOptionLook(row, option, kMargin);
  }
}

}  // namespace

Element<Toggle> AddToggle(SceneObject& parent, std::string name, std::string_view label) {
  constexpr Vec2 kSwitchSize{98, 52};
  const auto box = AddBox(parent, std::move(name));
  // The label stops 120 short of the right edge. The switch covers 14 to 112 from that edge, its
  // pivot being on its right side, so 8 stay free between them.
  AddText(box, "Label", label, kFieldText).Inset(kMargin, 0, kSwitchSize.x + kMargin, 0);
  const auto addSwitch = [&](const char* state, std::string_view sprite) {
    return AddImage(box, state, sprite)
        .Size(kSwitchSize.x, kSwitchSize.y)
        .Pivot(Anchor::kRight)
        .Pin(Anchor::kRight, -14);
  };

  auto& toggle = box.Add<Toggle>();
  toggle.offLook = addSwitch("Off", "ui/switch_off");
  toggle.onLook = addSwitch("On", "ui/switch_on").Hidden();
  return Element(toggle);
}

Element<Dropdown> AddDropdown(SceneObject& parent, std::string name, std::vector<Dropdown::Option> options) {
  constexpr float kArrowSize = 40;
  const auto box = AddBox(parent, std::move(name));
  // The closed control first shows option 0, so an empty list throws std::out_of_range here. This
  // must come before `options` is moved from below. The arrow covers 22 to 62 from the right edge,
  // and the label stops at 68.
  const auto picture = AddOptionLook(box, options.at(0), kArrowSize + kMargin + 6);
  AddImage(box, "Arrow", "icon/arrow_down")
      .Tint(Palette::kBlue)
      .Size(kArrowSize)
      .Pin(Anchor::kRight, -kMargin - kArrowSize / 2);

  auto& dropdown = box.Add<Dropdown>(std::move(options));
  // Looked up before AddList, whose rows bring labels of their own.
  dropdown.captionText = box.Inner<Text>();
  dropdown.captionImage = picture;
  AddList(dropdown);
  return Element(dropdown);
}

Element<InputField> AddInputField(SceneObject& parent, std::string name, std::string_view placeholder) {
  const auto box = AddBox(parent, std::move(name));
  auto& field = box.Add<InputField>();
  // The text and the placeholder fill the same area in the same style, so the hint stands just
  // where the typed words will.
  field.label = AddText(box, "Text", "", kFieldText).Stretch(kMargin, 0);
  field.placeholder =
      AddText(box, "Placeholder", placeholder, kFieldText).Tint(Rgb(0xA9B0D0)).Stretch(kMargin, 0);
  field.caretColor = Palette::kBlue;
  return Element(field);
}

}  // namespace tuppence
