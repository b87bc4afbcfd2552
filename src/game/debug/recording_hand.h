#pragma once

#include "engine/scene/scene_object.h"

namespace tuppence {

// A hand that follows the pointer and shows its presses, for screen recordings.
class RecordingHand final : public Component {
 public:
  void Update() override;

  Handle<SceneObject> clickImage;
  float clickedScale = 0.7f;
  float clickedWait = 0.1f;
  Vec3 offset{0};

 private:
  Routine Click();

  RoutineHandle clickRoutine_;
};

}  // namespace tuppence
