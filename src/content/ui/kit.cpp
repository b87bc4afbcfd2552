/*
 * Assembles interface pieces from a few layers: AddGroup makes a child with a rectangle, AddPiece
 * puts a component on it, and the images, texts, buttons and lists build on those two. Sizes and
 * positions are applied to the objects at once, so what a caller chains onto the returned element
 * replaces the defaults set here. Nothing is kept between calls; the pieces live in the scene
 * under their parent.
 */
#include "content/ui/kit.h"

#include "game/widgets/layouts.h"

namespace tuppence {
namespace {

constexpr float kPlateLip = 12;  // the side and shadow below a plate's face
constexpr float kLabelMargin = 24;

// The rectangle comes first, through AddGroup, because the Element returned here looks it up to
// move or size the piece. The remaining arguments go to T's constructor.
template <class T, class... Args>
Element<T> AddPiece(SceneObject& parent, std::string name, Args&&... args) {
  return Element(AddGroup(parent, std::move(name)).Add<T>(std::forward<Args>(args)...));
}

}  // namespace

Element<RectTransform> AddScreen(SceneObject& root, int sortingOrder) {
  root.Add<Canvas>(sortingOrder);
  const auto safeArea = AddPiece<SafeAreaRectangle>(root, "SafeArea").Stretch();
  const auto column = AddGroup(safeArea, "Column").Size(kReferenceSize.x, 0);
  // The anchors share the middle x but run from the bottom to the top. So the width stays that of
  // the reference size, while a height of 0 means no more and no less than the safe area's.
  column->SetAnchors(Anchor::kBottom, Anchor::kTop);
  return column;
}

Element<RectTransform> AddGroup(SceneObject& parent, std::string name) {
  return Element(parent.AddChild(std::move(name)).Add<RectTransform>());
}

Element<HorizontalLayoutGroup> AddRow(SceneObject& parent, std::string name, float spacing) {
  return AddPiece<HorizontalLayoutGroup>(parent, std::move(name), spacing);
}

Element<VerticalLayoutGroup> AddStack(SceneObject& parent, std::string name, float spacing) {
  return AddPiece<VerticalLayoutGroup>(parent, std::move(name), spacing);
}

Element<Image> AddImage(SceneObject& parent, std::string name, std::string_view sprite) {
  const auto image = AddPiece<Image>(parent, std::move(name), Sprite(sprite));
  // Decided from the sprite given here: one without borders has nothing that could stretch
  // cleanly.
  image->preserveAspect = image->sprite.border() == Vec4(0);
  return image.Size(image->sprite.size().x, image->sprite.size().y);
}

Element<Image> AddFill(SceneObject& parent, std::string name, Color color) {
  return AddPiece<Image>(parent, std::move(name), Sprite(), color).Stretch();
}

Element<Image> AddWell(SceneObject& parent, std::string name) {
  const auto well = AddImage(parent, std::move(name), "ui/rounded").Tint(Palette::kWell);
  well->spriteScale = 1.3f;
  return well;
}

Element<Text> AddText(SceneObject& parent, std::string name, std::string_view text, const TextLook& look) {
  // A label of size 58 gets 58 * 1.25 = 72.5 in height; wrapping body text of size 46 gets 46 *
  // 1.25 * 3 = 172.5.
  const float lines = look.style.wraps ? 3 : 1;
  return AddPiece<Text>(parent, std::move(name), text, look.style)
      .Tint(look.color)
      .Size(760, look.style.size * 1.25f * lines);
}

Element<Image> AddPlate(SceneObject& parent, std::string name, const Plate& plate, std::string_view label,
                        const TextLook& look) {
  const auto image = AddImage(parent, std::move(name), plate.sprite).Size(360, 150);
  // Only the outline's colour comes from the plate; its width stays that of `look`. Leaving out
  // the lip makes the label 312 x 138 on a 360 x 150 plate and lifts its centre by 6, to the
  // middle of the face.
  AddText(image, "Label", label, look.Outlined(plate.outline))
      .Inset(kLabelMargin, 0, kLabelMargin, kPlateLip);
  return image;
}

Element<Button> AddButton(SceneObject& parent, std::string name, const Plate& plate, std::string_view label,
                          std::string_view icon) {
  const auto image = AddPlate(parent, std::move(name), plate, label);
  if (!icon.empty()) {
    constexpr float kIconSize = 80;
    constexpr float kIconMargin = 36;
    // The icon's centre is at 36 + 40 = 76, so it spans 36 to 116, and it is raised by 6 to sit on
    // the face as the label does.
    AddImage(image, "Icon", icon)
        .Size(kIconSize)
        .Pin(Anchor::kLeft, kIconMargin + kIconSize / 2, kPlateLip / 2);
    // Replaces the inset from AddPlate, so that the label starts at 122, clear of the icon.
    image.Inner<Text>().Inset(kIconMargin + kIconSize + 6, 0, kLabelMargin, kPlateLip);
  }
  return Element(image.Add<Button>());
}

Element<Button> AddIconButton(SceneObject& parent, std::string name, const Plate& plate,
                              std::string_view icon) {
  // At this size the icon's anchors span 64.4 x 62.4. Its own size is set to 0 because any size is
  // added to that span.
  const auto button = AddImageButton(parent, std::move(name), plate.sprite).Size(92, 96);
  // By anchors, so that the icon keeps its share of a button of any size.
  AddImage(button, "Icon", icon).Size(0).rect().SetAnchors({0.15f, 0.23f}, {0.85f, 0.88f});
  return button;
}

Element<Button> AddImageButton(SceneObject& parent, std::string name, std::string_view sprite) {
  // The button shares the picture's object, so Tint on the returned element still colours the
  // picture.
  return Element(AddImage(parent, std::move(name), sprite).Add<Button>());
}

Element<Image> AddBadge(SceneObject& parent, std::string name, std::string_view text,
                        std::string_view sprite) {
  // Puts the badge's centre 18 in from the corner and 16 below it.
  const auto badge = AddImage(parent, std::move(name), sprite).Pin(Anchor::kTopRight, -18, -16);
  AddText(badge, "Count", text, TextLook::kNumber).Inset(11, 4, 11, 6);
  return badge;
}

ProgressBar AddProgressBar(SceneObject& parent, std::string name) {
  const auto track = AddImage(parent, std::move(name), "ui/bar_track").Size(640, 56);
  // Stretched with a margin of 5, so the fill follows the track when a caller resizes it: 630 x 46
  // at first.
  const auto fill = AddImage(track, "Fill", "ui/bar_fill").Stretch(5, 5);
  fill->type = Image::Type::HorizontalFill;
  return {track, fill, AddText(track, "Label", "", TextLook::kSmall).Stretch()};
}

ScrollList AddScrollView(SceneObject& parent, std::string name) {
  const auto view = AddPiece<ScrollView>(parent, std::move(name));
  view.Add<RectMask>();
  // Hung from the view's top edge with its pivot there, so it grows downwards. Its height starts
  // at 0 and stays so until a layout group or the caller sets it.
  const auto content = AddGroup(view, "Content").Pivot(Anchor::kTop).Size(0);
  content->SetAnchors(Anchor::kTopLeft, Anchor::kTopRight);
  view->content = content;
  return {view, content};
}

ScrollList AddScrollList(SceneObject& parent, std::string name, float spacing) {
  const ScrollList list = AddScrollView(parent, std::move(name));
  auto& stack = list.content.Add<VerticalLayoutGroup>(spacing);
  stack.childAlignment = Anchor::kTop;
  // Makes the content's height follow its children, which belong under `content` and not under
  // `view`.
  stack.fitsContent = true;
  return list;
}

}  // namespace tuppence
