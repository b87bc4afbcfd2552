#pragma once

#include <cstdint>

#include "engine/graphics/particle_system.h"
#include "engine/ui/text.h"

namespace tuppence {

class Level;

// The lives widget. It shows the count and the time to the next life, or what is left of infinite lives, and
// runs both timers. All widgets work on the same stored values, so any number of them may be on screen.
class Life final : public Component {
 public:
  // In Unix seconds of server time; 0 while that timer is not running.
  static std::int64_t lastLifeSpentTime();
  static void SetLastLifeSpentTime(std::int64_t time);
  static std::int64_t infiniteLivesStartTime();
  // The length of the window in seconds.
  static std::int64_t infiniteLivesTotalTime();

  void Awake() override;
  void Update() override;

  // A window that is open keeps its start, so a larger total extends it.
  void StartInfiniteLives(int totalSeconds);
  void EndInfiniteLives();
  // Takes a life, with a "-1" drifting up from the count.
  void Spend();
  // The effect of an arriving life.
  void LifeAdded();
  void IAPButtonClicked();

  Handle<Level> level;     // which shows its floating texts, and stamps the start of a wait for a life
  Handle<Life> hudWidget;  // for a popup's widget, the HUD's: it shows that timer until its own first update
  Handle<Text> livesText;
  Handle<Text> livesTimerText;
  Handle<SceneObject> heartInfinity;
  Handle<ParticleSystem> lifePS;
  Handle<SceneObject> iconRect;

 private:
  void FollowInfiniteLives(int totalSeconds);
  void RunRegeneration();
  void RunInfiniteWindow();
  void ShowCount(int lives);
  void ShowInfinity(bool shown);
  void ShowTime(std::int64_t seconds);
  void ShowTimer();
};

}  // namespace tuppence
