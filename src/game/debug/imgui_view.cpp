/*
 * Runs an ImGui context inside a control and turns its output into textured quads. Update creates
 * the context on first use, feeds it input, lets Compose build the window and renders the draw
 * lists; Draw later converts those lists for the painter. ImGui measures from the top left with y
 * down and the canvas has y up, so ToGui and FromGui convert between them. The area returned by
 * Compose decides which presses the view admits.
 */
#include "game/debug/imgui_view.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace tuppence {
namespace {

constexpr float kFontSize = 42;
constexpr float kShortestFrame = 1e-4f;

constexpr std::pair<ImGuiKey, std::string_view> kKeys[] = {
    {ImGuiKey_Tab, "tab"},          {ImGuiKey_LeftArrow, "left"},
    {ImGuiKey_RightArrow, "right"}, {ImGuiKey_Home, "home"},
    {ImGuiKey_End, "end"},          {ImGuiKey_Delete, "delete"},
    {ImGuiKey_Enter, "return"},     {ImGuiKey_Backspace, "backspace"},
    {ImGuiKey_Escape, "escape"}};

// `topLeft` is ImGui's origin, from which its y runs down.
Vec2 FromGui(float x, float y, Vec2 topLeft) { return topLeft + Vec2(x, -y); }

// With anti-aliasing off, the three corners have one colour.
Quad TriangleAt(const ImDrawList& list, unsigned firstIndex, Vec2 topLeft) {
  Quad quad;
  for (unsigned i = 0; i < quad.corners.size(); ++i) {
    // A corner past the third repeats the third index, so the quad covers just the triangle.
    // Indices count from the start of the list's vertices, because the context is not told that
    // the renderer supports vertex offsets.
    const ImDrawVert& vertex = list.VtxBuffer[list.IdxBuffer[static_cast<int>(firstIndex + std::min(i, 2u))]];
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    quad.corners[i] = {FromGui(vertex.pos.x, vertex.pos.y, topLeft), 0};
    quad.uvs[i] = {vertex.uv.x, vertex.uv.y};
    quad.color = {color.x, color.y, color.z, color.w};
  }
  return quad;
}

}  // namespace

ImGuiView::ImGuiView() = default;

ImGuiView::~ImGuiView() {
  // DestroyContext with null would destroy the current context, which may belong to another view.
  if (context_) ImGui::DestroyContext(context_);
}

void ImGuiView::CreateContext() {
  ImGui::SetCurrentContext(context_ = ImGui::CreateContext());
  ImGuiStyle& style = ImGui::GetStyle();
  // TriangleAt gives a quad a single colour, so the fading edges of anti-aliasing could not be
  // drawn.
  style.AntiAliasedLines = style.AntiAliasedFill = false;

  ImGuiIO& io = ImGui::GetIO();
  // Stops ImGui from saving window positions to a file.
  io.IniFilename = nullptr;
  // Maps each key to itself, so that FeedInput can index KeysDown by the ImGuiKey value.
  for (const auto& [key, name] : kKeys) io.KeyMap[key] = key;
  io.Fonts->AddFontFromFileTTF(AssetPath("fonts/main.otf").c_str(), kFontSize);

  font_ = std::make_unique<Texture>();
  unsigned char* coverage = nullptr;
  io.Fonts->GetTexDataAsAlpha8(&coverage, &font_->size.x, &font_->size.y);
  font_->format = Texture::Format::Coverage;
  // Copies one byte per pixel, because the buffer belongs to ImGui's font atlas.
  font_->pixels.assign(coverage, coverage + font_->size.x * font_->size.y);
}

void ImGuiView::Update() {
  if (!context_) CreateContext();
  // ImGui's current context is global, so each view selects its own before making calls.
  ImGui::SetCurrentContext(context_);
  // NewFrame reads the input, so it has to be fed first.
  FeedInput();
  ImGui::NewFrame();
  window_ = Compose();
  if (ImGui::IsAnyItemActive()) Input::ClaimKeys();
  ImGui::Render();
}

void ImGuiView::FeedInput() const {
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 size = rectTransform().size();
  io.DisplaySize = {size.x, size.y};
  // ImGui needs a time step above zero, so a frame of 0 s counts as 0.0001 s.
  io.DeltaTime = std::max(Time::unscaledDelta(), kShortestFrame);

  const Vec2 pointer = ToGui(object().GetInParent<Canvas>()->ScreenToCanvas(Input::pointerPosition()));
  io.MousePos = {pointer.x, pointer.y};
  // Comes from OnPress and OnRelease rather than from Input, so ImGui sees only presses given to
  // this control.
  io.MouseDown[0] = held_;
  io.MouseWheel = Input::wheel();
  for (const auto& [key, name] : kKeys) io.KeysDown[key] = std::ranges::count(Input::pressedKeys(), name) > 0;
  io.AddInputCharactersUTF8(std::string(Input::typedText()).c_str());
}

Vec2 ImGuiView::ToGui(Vec2 canvasPoint) const {
  const Rect area = rectTransform().rect();
  const Vec2 local = object().InverseTransformPoint({canvasPoint, 0});
  // With the area's left edge at -540 and its top at 960, the local point (-440, 910) becomes
  // (100, 50).
  return {local.x - area.min.x, area.max.y - local.y};
}

void ImGuiView::Draw(Painter& painter) const {
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  const ImDrawData& data = *ImGui::GetDrawData();
  const Rect area = rectTransform().rect();
  const Vec2 topLeft{area.min.x, area.max.y};

  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      const ImVec4& clip = command.ClipRect;
      Painter clipped = painter;
      // ClipRect holds left, top, right and bottom. With y turned over, left and bottom make the
      // minimum corner, right and top the maximum. Clipping a copy keeps one command's clip from
      // narrowing the next.
      clipped.ClipTo({FromGui(clip.x, clip.w, topLeft), FromGui(clip.z, clip.y, topLeft)});
      for (unsigned i = 0; i < command.ElemCount; i += 3) {
        Quad triangle = TriangleAt(*list, command.IdxOffset + i, topLeft);
        // One texture serves all triangles: ImGui's atlas also has a white pixel for plain fills.
        triangle.texture = *font_;
        clipped.Add(triangle);
      }
    }
  }
}

}  // namespace tuppence
