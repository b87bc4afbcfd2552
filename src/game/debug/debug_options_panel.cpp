/*
 * Draws the debug window anew each frame and sends the user's changes to Global<DebugOptions>().
 * Compose styles and places the window, then ListOptions goes through the categories. Each option
 * is a Property, whose getter and setter are joined to a widget by Edit, and each button calls a
 * method through Action. No option's value is kept here between frames.
 */
#include "game/debug/debug_options_panel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/guard.h"
#include "game/debug/debug_options.h"

namespace tuppence {
namespace {

constexpr float kFieldWidth = 330;
constexpr float kTopMargin = 150;  // leaves the lives and the coins in view
// So that a half-typed value is not acted on.
constexpr ImGuiInputTextFlags kOnEnter =
    ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll;

// The member pointers fix the signatures: for Property<int>, the getter is int() const and the
// setter void(int). A setter that takes a const reference would not fit.
template <class T>
struct Property {
  const char* name;
  T (DebugOptions::*get)() const;
  void (DebugOptions::*set)(T);

  // `widget` shows the value, and returns whether the user has changed it.
  template <class Widget>
  void Edit(Widget widget) const {
    DebugOptions& options = Global<DebugOptions>();
    ImGui::SetNextItemWidth(kFieldWidth);
    // The widget works on a copy, and only a reported change reaches the setter. Reading the
    // getter again each frame does not wipe out typing, since ImGui keeps the text of the active
    // field itself.
    if (T value = (options.*get)(); widget(name, value)) (options.*set)(value);
  }
};

void Whole(Property<int> property, int max, int increment) {
  property.Edit([=](const char* name, int& value) {
    // The increment is passed as both the normal and the fast step, so holding Ctrl makes no
    // difference to the buttons.
    const bool changed = ImGui::InputInt(name, &value, increment, increment, kOnEnter);
    ImGui::SameLine();
    ImGui::TextDisabled("0-%d", max);
    // Clamps after drawing and before the setter runs: 7 entered for a maximum of 5 is stored as
    // 5, and -3 as 0. A value already out of range shows as it is until the user changes it.
    value = std::clamp(value, 0, max);
    return changed;
  });
}

// Unlike Whole, this sets no range: whatever number is entered goes to the setter.
void Real(Property<float> property, float increment) {
  property.Edit([=](const char* name, float& value) {
    return ImGui::InputFloat(name, &value, increment, increment, "%.1f", kOnEnter);
  });
}

void Flag(Property<bool> property) {
  property.Edit([](const char* name, bool& value) { return ImGui::Checkbox(name, &value); });
}

void Words(Property<std::string> property) {
  // The overload from imgui_stdlib grows the string as needed, so the text has no fixed length.
  property.Edit(
      [](const char* name, std::string& value) { return ImGui::InputText(name, &value, kOnEnter); });
}

void Action(const char* name, void (DebugOptions::*action)()) {
  if (ImGui::Button(name)) (Global<DebugOptions>().*action)();
}

// False while the header is folded, and the callers then skip its options, so their getters are
// not called either.
bool Category(const char* name) { return ImGui::CollapsingHeader(name, ImGuiTreeNodeFlags_DefaultOpen); }

// The names are ImGui ids as well as labels, so within this window no two widgets may share one.
void ListOptions() {
  using O = DebugOptions;
  if (Category("Level")) {
    Whole({"LevelAmount", &O::levelAmount, &O::SetLevelAmount}, 150, 1);
    Action("SetLevel", &O::SetLevel);
    Flag({"IsNotPlayedLevelsForced", &O::isNotPlayedLevelsForced, &O::SetIsNotPlayedLevelsForced});
  }
  if (Category("Money")) Whole({"MoneyAmount", &O::moneyAmount, &O::SetMoneyAmount}, 100000, 100);
  if (Category("Health")) {
    Whole({"HealthAmount", &O::healthAmount, &O::SetHealthAmount}, 5, 1);
    Whole({"InfiniteHealthAmount", &O::infiniteHealthAmount, &O::SetInfiniteHealthAmount}, 10, 1);
  }
  if (Category("BackgroundColor")) {
    Words({"BackgroundHexColor", &O::backgroundHexColor, &O::SetBackgroundHexColor});
    Action("ResetBackgroundColor", &O::ResetBackgroundColor);
  }
  if (Category("Camera Settings")) {
    Real({"CameraPosY", &O::cameraPosY, &O::SetCameraPosY}, 0.1f);
    Real({"CameraRotX", &O::cameraRotX, &O::SetCameraRotX}, 5);
    Real({"CameraOrthoSize", &O::cameraOrthoSize, &O::SetCameraOrthoSize}, 0.1f);
    Action("ResetCameraSettings", &O::ResetCameraSettings);
  }
  if (Category("Level Save Data")) {
    Whole({"PlayedLevelMax", &O::playedLevelMax, &O::SetPlayedLevelMax}, 200, 1);
    Action("AddPlayedLevels", &O::AddPlayedLevels);
  }
  if (Category("Debug Log")) Action("DebugPlayedLevels", &O::DebugPlayedLevels);
}

// Large enough for a finger, and in the game's blues.
void ApplyStyle(ImGuiStyle& style) {
  style.WindowPadding = {24, 18};
  style.FramePadding = {16, 7};
  style.ItemSpacing = {16, 9};
  style.ItemInnerSpacing = {10, 8};
  style.WindowRounding = 24;
  style.FrameRounding = 12;
  style.WindowBorderSize = 0;
  style.ScrollbarSize = 36;

  const auto paint = [&style](std::initializer_list<ImGuiCol> parts, Color color) {
    for (const ImGuiCol part : parts) style.Colors[part] = {color.r, color.g, color.b, color.a};
  };
  paint({ImGuiCol_WindowBg}, Rgb(0x12153D, 0.94f));
  paint({ImGuiCol_TitleBg, ImGuiCol_TitleBgActive, ImGuiCol_TitleBgCollapsed, ImGuiCol_Button},
        Rgb(0x5565DC));
  paint({ImGuiCol_Header}, Rgb(0x2A2F78));
  paint({ImGuiCol_FrameBg}, Rgb(0x3C4272));
  paint({ImGuiCol_TextDisabled}, Rgb(0x9AA0D0));
}

}  // namespace

Rect DebugOptionsPanel::Compose() {
  ApplyStyle(ImGui::GetStyle());
  // The pivot {0.5, 0} puts the middle of the window's top edge at the given point: on a display
  // 1080 wide, at x = 540. Placing it only when it appears lets the user drag it afterwards.
  ImGui::SetNextWindowPos({ImGui::GetIO().DisplaySize.x / 2, kTopMargin}, ImGuiCond_Appearing, {0.5f, 0});
  bool open = true;
  // An option that fails must not leave the window unended.
  if (ImGui::Begin("Debug options", &open, ImGuiWindowFlags_AlwaysAutoResize))
    Guarded("a debug option", ListOptions);
  const Vec2 corner{ImGui::GetWindowPos().x, ImGui::GetWindowPos().y};
  const Rect window{corner, corner + Vec2(ImGui::GetWindowWidth(), ImGui::GetWindowHeight())};
  // ImGui wants End after every Begin, even when Begin returns false for a folded window.
  ImGui::End();

  // The title bar's close button clears `open`. The object is switched off only here, once the
  // ImGui window has been ended.
  if (!open) Toggle();
  return window;
}

}  // namespace tuppence
