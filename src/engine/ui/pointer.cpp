/*
 * Finds what lies under the pointer and drives one press at a time from down to up. The search
 * takes the screen canvases from the last in sorted order to the first, and the control is then
 * looked for from the target upwards. The global Press keeps its canvas, control and dragger
 * between frames, and may hand the press from the control to the dragger on the way. A click needs
 * the pointer to go up over the control that holds the press at that moment.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/global.h"
#include "engine/core/guard.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace tuppence {
namespace {

constexpr float kDragThreshold = 24;  // in canvas units

// One element that does not admit the point closes the whole subtree, so all of them are asked
// before any child. Children go first, the last one leading, and the object itself is only the
// fallback.
SceneObject* FindTargetIn(SceneObject& object, Vec2 point) {
  bool admitted = true;
  bool caught = false;
  ForEachElement(object, [&](const CanvasElement& element) {
    admitted = admitted && element.AdmitsPress(point);
    caught = caught || (element.catchesPresses() && element.rectTransform().Covers(point));
  });
  if (!admitted) return nullptr;

  for (SceneObject* child : object.children() | std::views::reverse) {
    if (!child->activeSelf() || child->Get<Canvas>()) continue;
    if (SceneObject* target = FindTargetIn(*child, point)) return target;
  }
  return caught ? &object : nullptr;
}

template <class Test>
Control* NearestControl(const SceneObject* object, Test test) {
  for (; object; object = object->parent()) {
    auto* control = object->Get<Control>();
    if (control && control->isActive() && test(*control)) return control;
  }
  return nullptr;
}

// Takes the nearest active control and only then asks whether it responds, so a disabled button
// blocks the press instead of passing it to a control above. DraggerOf does pass over those that
// do not respond.
Control* ControlOf(const SceneObject* target) {
  Control* control = NearestControl(target, [](const Control&) { return true; });
  return control && control->responds() ? control : nullptr;
}

Control* DraggerOf(const SceneObject* target) {
  return NearestControl(target, [](const Control& control) { return control.drags() && control.responds(); });
}

// The press that is under way.
class Press {
 public:
  void Begin(Vec2 screenPoint) {
    Cancel();
    SceneObject* target = FindPressTarget(screenPoint);
    if (!target) return;
    Input::ClaimPress();
    canvas_ = target->GetInParent<Canvas>();
    control_ = ControlOf(target);
    dragger_ = DraggerOf(target);
    start_ = last_ = canvas_->ScreenToCanvas(screenPoint);
    if (control_) control_->OnPress(start_);
  }

  void Move(Vec2 screenPoint) {
    if (!canvas_) return;
    const Vec2 point = canvas_->ScreenToCanvas(screenPoint);
    if (std::exchange(last_, point) == point) return;
    // Past the threshold, a scroll view takes the press over from a button inside it. The button
    // gets OnRelease but no click, and the dragger starts from start_, so the OnDrag below makes
    // up the whole distance at once. Afterwards both handles match, so this happens once per
    // press.
    if (dragger_ && dragger_ != control_ && glm::distance(point, start_) > kDragThreshold) {
      if (control_) control_->OnRelease();
      control_ = dragger_;
      control_->OnPress(start_);
    }
    if (control_ && control_->responds()) control_->OnDrag(point);
  }

  void End(Vec2 screenPoint) {
    // Cancel empties control_, so the handle is copied first; OnRelease thus comes before OnClick.
    const Handle<Control> pressed = control_;
    Cancel();
    if (pressed && pressed.get() == ControlOf(FindPressTarget(screenPoint))) pressed->OnClick();
  }

 private:
  void Cancel() {
    // A null canvas_ marks that no press is under way, so Move ignores a dragger_ left from the
    // last one.
    canvas_ = nullptr;
    if (const Handle<Control> control = std::exchange(control_, nullptr)) control->OnRelease();
  }

  Handle<Canvas> canvas_;
  Handle<Control> control_;
  Handle<Control> dragger_;
  Vec2 start_{0};
  Vec2 last_{0};
};

}  // namespace

SceneObject* FindPressTarget(Vec2 screenPoint) {
  for (const Canvas* canvas : Canvas::Sorted(Canvas::Space::Screen) | std::views::reverse) {
    if (SceneObject* target = FindTargetIn(canvas->object(), canvas->ScreenToCanvas(screenPoint)))
      return target;
  }
  return nullptr;
}

std::vector<ReachableControl> FindReachableControls() {
  const Rect screen{Vec2(0), Global<Screen>().size};
  std::vector<ReachableControl> reachable;
  Control::ForEach([&](const Control& control) {
    const auto* canvas = control.responds() ? control.object().GetInParent<Canvas>() : nullptr;
    if (!canvas) return;
    const Vec3 middle{control.rectTransform().rect().center(), 0};
    const Vec2 center = canvas->CanvasToScreen(control.object().TransformPoint(middle));
    if (screen.Contains(center) && ControlOf(FindPressTarget(center)) == &control) {
      reachable.push_back({control.object().name, center});
    }
  });
  // Rounding y puts controls of one row together: 300.2 and 299.9 both count as 300, and x then
  // decides.
  std::ranges::stable_sort(reachable, {}, [](const ReachableControl& control) {
    return std::pair(-std::lround(control.center.y), control.center.x);
  });
  return reachable;
}

void DispatchPointer() {
  Guarded("a control", [] {
    Press& press = Global<Press>();
    const Vec2 point = Input::pointerPosition();
    if (Input::pointerWentDown()) press.Begin(point);
    // Runs before End, so that the last movement can still turn the press into a drag.
    press.Move(point);
    if (Input::pointerWentUp()) press.End(point);
    if (Input::wheel() == 0) return;
    // The test itself delivers the wheel, and a control that returns false passes it on to the
    // next one above.
    NearestControl(FindPressTarget(point),
                   [](Control& control) { return control.responds() && control.OnWheel(Input::wheel()); });
  });
}

}  // namespace tuppence
