#pragma once

#include <string>
#include <string_view>

#include "content/ui/element.h"
#include "content/ui/looks.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_order.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

// The pieces that screens are built from. Each makes a child of that name, centred on its parent and at a
// size that usually serves; Element moves and sizes it. Sprites go by their names, such as "icon/coin".
namespace tuppence {

// Makes `root` a screen canvas, and returns the portrait column in it: as wide as the reference size, and as
// tall as the screen's safe area.
Element<RectTransform> AddScreen(SceneObject& root, int sortingOrder);

// An empty rectangle.
Element<RectTransform> AddGroup(SceneObject& parent, std::string name);
// These two keep their active children side by side, or one below another, and centred.
Element<HorizontalLayoutGroup> AddRow(SceneObject& parent, std::string name, float spacing);
Element<VerticalLayoutGroup> AddStack(SceneObject& parent, std::string name, float spacing);

// At the sprite's own size. A sprite with borders stretches; any other keeps its aspect.
Element<Image> AddImage(SceneObject& parent, std::string name, std::string_view sprite);
// A plain colour over the whole parent.
Element<Image> AddFill(SceneObject& parent, std::string name, Color color);
// A sunken, rounded area of a panel.
Element<Image> AddWell(SceneObject& parent, std::string name);

// The text shrinks to fit its rectangle, which starts one line high for an outlined look and three for prose.
Element<Text> AddText(SceneObject& parent, std::string name, std::string_view text, const TextLook& look);

// The plate with a label across its face: Inner<Text>().
Element<Image> AddPlate(SceneObject& parent, std::string name, const Plate& plate, std::string_view label,
                        const TextLook& look = TextLook::kLabel);

// 360 x 150, with the icon, if any, to the left of the label: Inner<Text>(). Its name is the control's.
Element<Button> AddButton(SceneObject& parent, std::string name, const Plate& plate, std::string_view label,
                          std::string_view icon = {});
// 92 x 96, with the icon on its face.
Element<Button> AddIconButton(SceneObject& parent, std::string name, const Plate& plate,
                              std::string_view icon);
// Any picture as a button.
Element<Button> AddImageButton(SceneObject& parent, std::string name, std::string_view sprite);

// A round badge on the parent's top right corner, with its figure: Inner<Text>().
Element<Image> AddBadge(SceneObject& parent, std::string name, std::string_view text,
                        std::string_view sprite = "ui/badge_red");

struct ProgressBar {
  Element<Image> track;  // move and size this one
  Element<Image> fill;   // set its fillAmount
  Element<Text> label;
};
ProgressBar AddProgressBar(SceneObject& parent, std::string name);

struct ScrollList {
  Element<ScrollView> view;        // move and size this one
  Element<RectTransform> content;  // as wide as the view; give it a layout group that fitsContent
};
ScrollList AddScrollView(SceneObject& parent, std::string name);
// The content is a stack that grows with its children.
ScrollList AddScrollList(SceneObject& parent, std::string name, float spacing);

}  // namespace tuppence
