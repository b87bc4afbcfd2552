#pragma once

#include <cstdint>
#include <span>

#include "engine/core/tracked.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/quad_batch.h"
#include "engine/scene/component.h"

namespace tuppence {

inline constexpr Vec2 kReferenceSize{1080, 1920};

// The root of a piece of interface; the graphics below it are drawn in hierarchy order.
//
// Screen canvases share one space, whose origin is the screen's centre, with y up and units such that
// `referenceSize` just fits the screen. The position() of an object below one is a point of that space.
// A screen canvas's rectangle is the whole screen. One within another differs from it only in its order.
// A world canvas is drawn among the meshes at its object's transform, and takes no presses.
class Canvas final : public Component, public Tracked<Canvas> {
 public:
  enum class Space { Screen, World };

  // Screen canvases are drawn by rising order, and the younger on top among equals.
  explicit Canvas(int sortingOrder = 0, Space space = Space::Screen);

  // The scene's camera from AddInterfaceCamera, if it has one.
  static inline Handle<Camera> interfaceCamera;

  // The active canvases of that space, from the back to the front. Good until the next call.
  static std::span<Canvas* const> Sorted(Space space);

  void OnAttach() override { FitScreen(); }
  void Awake() override { FitScreen(); }
  // Part of the layout step.
  void FitScreen();

  // Of a screen canvas. World points are those of the main camera.
  Vec2 pixelSize() const;
  float pixelsPerUnit() const;
  Vec2 CanvasToScreen(Vec2 point) const;
  Vec2 ScreenToCanvas(Vec2 screenPoint) const;
  Vec2 WorldToCanvas(Vec3 world) const;
  Vec3 CanvasToWorld(Vec2 point) const;

  int sortingOrder;
  Space space;
  Vec2 referenceSize = kReferenceSize;
  // When set, this camera's position and size say what part of the canvas's space the screen shows.
  Handle<Camera> camera;

 private:
  const Canvas* outer() const;
  Vec2 viewCenter() const;

  std::uint64_t birth_;
};

// A camera that sees the screen canvases' space exactly as a canvas without a camera does.
Camera& AddInterfaceCamera(SceneObject& object);

// For the renderer: the screen canvases with corners in screen points, the world canvases in world space.
void DrawScreenCanvases(QuadBatch& batch);
void DrawWorldCanvases(QuadBatch& batch);

}  // namespace tuppence
