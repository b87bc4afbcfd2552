#pragma once

#include <memory>

#include "engine/host/gl/picture.h"
#include "engine/host/gl/sampled_target.h"
#include "engine/host/gl/separate_stages.h"

namespace tuppence {

// The real renderer in a GL context of its own, which needs no display. It may outlive an engine.
class OffscreenSurface {
 public:
  // Throws std::runtime_error when the machine has no OpenGL ES 3.0.
  explicit OffscreenSurface(SeparateStages::Pairing pairing = SeparateStages::Pairing::IfOffered,
                            SampledTarget::Storage storage = SampledTarget::Storage::ReadableIfOffered);
  ~OffscreenSurface();

  // Draws the running engine's scene at the size of its Screen.
  Picture Capture();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tuppence
