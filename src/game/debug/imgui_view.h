#pragma once

#include <memory>

#include "engine/graphics/texture.h"
#include "engine/ui/control.h"

struct ImGuiContext;

namespace tuppence {

// Dear ImGui as a control of a screen canvas, one of its pixels to a canvas unit. Its triangles are drawn
// with the rest of the interface, and its window stops presses as any panel does. Stretch it over the screen.
class ImGuiView : public Control {
 public:
  ImGuiView();
  ~ImGuiView() override;

  void Update() override;
  void Draw(Painter& painter) const override;

  bool AdmitsPress(Vec2 canvasPoint) const override { return window_.Contains(ToGui(canvasPoint)); }
  void OnPress(Vec2) override { held_ = true; }
  void OnRelease() override { held_ = false; }

 protected:
  // Makes this frame's ImGui calls, and returns the area of its window.
  virtual Rect Compose() = 0;

 private:
  void CreateContext();
  void FeedInput() const;
  Vec2 ToGui(Vec2 canvasPoint) const;

  ImGuiContext* context_ = nullptr;  // from the first frame in which the view is shown
  std::unique_ptr<Texture> font_;
  Rect window_;
  bool held_ = false;
};

}  // namespace tuppence
