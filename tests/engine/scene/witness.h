#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace tuppence {

// Writes each hook that is called into a trace, as "<object>.<hook> ".
class Witness : public Component {
 public:
  explicit Witness(std::string& trace) : trace_(trace) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDestroy() override { Note("OnDestroy"); }

  // Runs `action` in that hook.
  Witness& On(std::string hook, std::function<void()> action) {
    hook_ = std::move(hook);
    action_ = std::move(action);
    return *this;
  }

 private:
  void Note(const std::string& hook) {
    trace_ += object().name + '.' + hook + ' ';
    if (hook == hook_) action_();
  }

  std::string& trace_;
  std::string hook_;
  std::function<void()> action_;
};

}  // namespace tuppence
