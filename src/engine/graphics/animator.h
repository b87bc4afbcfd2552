#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace tuppence {

struct AnimatorState {
  std::string name;
  // The trigger that leads here from any state, or the flag that does when it is set. May be empty.
  std::string enteredBy;
  float duration = 0;
  Ease ease = Ease::Linear;
  bool loops = false;
  // Poses the objects for the eased progress. It may capture the animator's object and its descendants.
  std::function<void(float)> pose;
};

// Lets rules say what happens ("Open") and content say how it looks. It begins in its first state. Triggers
// wait for the animator's next update; one that no state names is dropped then.
class Animator : public Component {
 public:
  explicit Animator(std::vector<AnimatorState> states) : states_(std::move(states)) {}

  void Awake() override;
  void Update() override;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  const std::vector<std::string>& pendingTriggers() const { return triggers_; }

  // Clearing the flag that led to the present state leads back to the first.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  std::string_view stateName() const;

 private:
  void FollowParameters();
  void EnterBy(std::string_view parameter);
  void Enter(std::size_t state);
  void Pose();

  struct Flag {
    std::string name;
    bool value = false;
    bool followed = false;  // the value that the last update saw
  };

  std::vector<AnimatorState> states_;
  std::vector<std::string> triggers_;
  std::vector<Flag> flags_;
  std::size_t state_ = 0;
  float elapsed_ = 0;
  bool finished_ = false;
};

}  // namespace tuppence
