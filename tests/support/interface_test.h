/*
 * Gives a test a root object with a Canvas, adds pieces with a RectTransform beneath it, and
 * passes pointer events through the input queue. Points are given in canvas space and turned into
 * screen space on the way in. Send and Resize each run one frame, so the next line of a test can
 * already check the outcome.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/pointer.h"
#include "support/engine_test.h"

namespace tuppence {

// A test with a screen canvas, and a pointer that moves in that canvas's space.
class InterfaceTest : public EngineTest {
 protected:
  template <class T = RectTransform, class... Args>
  static T& AddPiece(SceneObject& parent, std::string name, Vec2 size, Vec2 position = {}, Args&&... args) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& rect = object.Add<RectTransform>(size, position);
    // Asking for the RectTransform itself returns the one just added, without adding a second;
    // args then go unused.
    if constexpr (std::is_same_v<T, RectTransform>) {
      return rect;
    } else {
      return object.Add<T>(std::forward<Args>(args)...);
    }
  }

  void Send(Input::DeviceEvent event) {
    Input::Push(std::move(event));
    RunFrames(1);
  }
  void Press(Vec2 point) { Send(Input::PointerPressed{canvas.CanvasToScreen(point)}); }
  void MoveTo(Vec2 point) { Send(Input::PointerMoved{canvas.CanvasToScreen(point)}); }
  void Release() { Send(Input::PointerReleased{}); }
  // Takes two frames, so the press and the release are handled in separate ones.
  void Click(Vec2 point) {
    Press(point);
    Release();
  }

  void Resize(Vec2i size) {
    Global<Screen>().size = size;
    RunFrames(1);
  }

  static std::vector<std::string> ControlNames() {
    std::vector<std::string> names;
    for (const ReachableControl& control : FindReachableControls()) names.push_back(control.name);
    return names;
  }

  SceneObject& root = SceneObject::Create("Canvas");
  // Must stay below root, since members are initialised in the order of their declaration.
  Canvas& canvas = root.Add<Canvas>();
};

MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f; }

}  // namespace tuppence
