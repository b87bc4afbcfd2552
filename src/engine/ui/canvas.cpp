/*
 * Orders the canvases for drawing and converts between canvas, screen and world points. The
 * conversions rest on pixelSize, pixelsPerUnit and viewCenter. A canvas within another takes its
 * scale and centre from the outermost one, so its own camera and reference size have no effect on
 * them.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace tuppence {
namespace {

struct Canvases {
  std::uint64_t births = 0;
  std::vector<Canvas*> sorted;
};

}  // namespace

Canvas::Canvas(int sortingOrder, Space space)
    : sortingOrder(sortingOrder), space(space), birth_(Global<Canvases>().births++) {}

std::span<Canvas* const> Canvas::Sorted(Space space) {
  std::vector<Canvas*>& sorted = Global<Canvases>().sorted;
  sorted.clear();
  ForEach([&](Canvas& canvas) {
    if (canvas.space == space && canvas.isActive()) sorted.push_back(&canvas);
  });
  // Birth numbers are unique, so canvases of equal order never swap places between frames.
  std::ranges::sort(sorted, {},
                    [](const Canvas* canvas) { return std::pair(canvas->sortingOrder, canvas->birth_); });
  return sorted;
}

void Canvas::FitScreen() {
  if (space == Space::Screen) RectTransform::Of(object()).SetSizeDelta(pixelSize() / pixelsPerUnit());
}

// At least one pixel each way, so that a window of no size does not lead to division by a zero
// scale.
Vec2 Canvas::pixelSize() const { return glm::max(Vec2(Global<Screen>().size), Vec2(1)); }

const Canvas* Canvas::outer() const {
  return object().parent() ? object().parent()->GetInParent<Canvas>() : nullptr;
}

float Canvas::pixelsPerUnit() const {
  if (const Canvas* host = outer()) return host->pixelsPerUnit();
  if (camera) return pixelSize().y / (2 * camera->halfHeight());
  const Vec2 fit = pixelSize() / referenceSize;
  // A screen of 540 x 1200 gives min(0.5, 0.625) = 0.5, so the canvas measures 1080 x 2400 units:
  // the width fits exactly and the height has room to spare.
  return std::min(fit.x, fit.y);
}

Vec2 Canvas::viewCenter() const {
  if (const Canvas* host = outer()) return host->viewCenter();
  return camera ? Vec2(camera->object().position()) : Vec2(0);
}

Vec2 Canvas::CanvasToScreen(Vec2 point) const {
  return (point - viewCenter()) * pixelsPerUnit() + pixelSize() / 2.f;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const {
  return (screenPoint - pixelSize() / 2.f) / pixelsPerUnit() + viewCenter();
}

Vec2 Canvas::WorldToCanvas(Vec3 world) const {
  return ScreenToCanvas(Camera::main->WorldToScreenPoint(world));
}

Vec3 Canvas::CanvasToWorld(Vec2 point) const {
  return Camera::main->ScreenToWorldPoint(CanvasToScreen(point));
}

Camera& AddInterfaceCamera(SceneObject& object) {
  auto& camera = object.Add<Camera>(Camera::Role::Other);
  // 960 units above the centre and 960 below make up the reference height of 1920.
  camera.orthographicSize = kReferenceSize.y / 2;
  camera.columnAspect = kReferenceSize.x / kReferenceSize.y;
  Canvas::interfaceCamera = camera;
  return camera;
}

}  // namespace tuppence
