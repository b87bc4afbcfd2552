#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text.h"

namespace tuppence {

// The tutorial: the box that hints appear in, and the hand that leads through the two guided levels. The hand
// only follows TutorialProgress, which the board's taps advance.
class FTUE final : public Component {
 public:
  struct HandMove {
    Vec2 position;
    float seconds;
  };

  static inline Handle<FTUE> Instance;

  void Awake() override;
  void Start() override;

  void ShowInfo(std::string_view info, Color color, Vec2 pos, Vec2 size);
  // In the usual colour, place and size.
  void ShowInfo(std::string_view info);
  void HideInfo();

  // Shows the hand, and makes the moves in turn for ever.
  Routine HandAnim1(Vec2 startPos, std::vector<HandMove> args);
  void KillHand();

  Handle<Text> infoText;
  Handle<RectTransform> textRect;
  Handle<RectTransform> handRect;
  Handle<SceneObject> mainHUD;  // out of the way on the second guided level
  // While the next box is explained: the frame around it, the shade over the rest, and the call to go on.
  Handle<SceneObject> ftueBox;
  Handle<SceneObject> ftue11Plane;
  Handle<SceneObject> continuePrompt;

  float handMoveDuration = 0.2f;
  Vec2 defaultTextPos{0, 550};
  Vec2 defaultTextSize{850, 280};

 private:
  Routine Guide();
  Routine GuideFirstLevel();
  Routine GuideNextBoxLevel();
  Routine PointUntilStep(int step, Vec2 from, Vec2 to);

  RoutineHandle handCoroutine_;
};

}  // namespace tuppence
