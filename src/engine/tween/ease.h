#pragma once

namespace tuppence {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InBack,
  OutBack,
  InOutBack
};

// Maps 0..1 onto the eased progress, which the Back eases take a little outside that range.
float Evaluate(Ease ease, float t);

}  // namespace tuppence
