#pragma once

#include "content/ui/form_kit.h"
#include "content/ui/popup_frame.h"

// The editor is worked with a mouse on a wide screen, so its pieces are smaller than the game's.
namespace tuppence {

inline constexpr Vec2 kEditorSize{1920, 1280};
inline constexpr float kLineHeight = 80;
inline constexpr float kLineGap = 12;

inline constexpr TextLook kEditorLabel = TextLook::kLabel.Sized(40);
inline constexpr TextLook kEditorProse = TextLook::kBody.Sized(32);
inline constexpr TextLook kEditorCaption = TextLook::kCaption.Sized(26);

// Makes `root` a screen canvas, and returns a centred frame of kEditorSize.
Element<RectTransform> AddEditorScreen(SceneObject& root, int sortingOrder);
PopupFrame AddEditorPopupFrame(Popup& popup, std::string_view title, Vec2 size);

// A cream card with a heading, whose top left corner is measured from the frame's. Returns a stack in it,
// which stretches its lines to its width.
Element<VerticalLayoutGroup> AddCard(SceneObject& frame, std::string_view heading, Vec2 topLeft, Vec2 size);
// A line of a card for several controls side by side.
Element<HorizontalLayoutGroup> AddLine(SceneObject& card, float height = kLineHeight);

Element<Button> AddSmallButton(SceneObject& parent, std::string name, const Plate& plate,
                               std::string_view label, std::string_view icon = {});
Element<Button> AddSmallIconButton(SceneObject& parent, std::string name, const Plate& plate,
                                   std::string_view icon);
Element<Toggle> AddPictureToggle(SceneObject& parent, std::string name, std::string_view label,
                                 std::string_view picture);

// Brings what was just added to the list into view.
void ScrollToEnd(ScrollView& view);

// Shows a control's shortcut on its top right corner. `key` is the name that Input knows it by.
Element<Image> AddKeycap(SceneObject& control, std::string_view key);

}  // namespace tuppence
