#pragma once

#include "engine/graphics/animator.h"

namespace tuppence::AnimatorExtensions {

inline void ResetAllAnimatorTriggers(Animator& animator) {
  for (const std::string& name : std::vector(animator.pendingTriggers())) animator.ResetTrigger(name);
}

inline void SetTrigger(Animator& animator, std::string_view name, bool resetAllTriggers) {
  if (resetAllTriggers) ResetAllAnimatorTriggers(animator);
  animator.SetTrigger(name);
}

}  // namespace tuppence::AnimatorExtensions
