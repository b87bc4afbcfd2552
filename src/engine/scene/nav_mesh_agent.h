#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tuppence {

struct NavMeshPath {
  enum class Status { Complete, Partial, Invalid };

  Status status = Status::Invalid;
  std::vector<Vec3> corners;  // in world space, from the agent onwards
};

// Holds the way that its object has yet to go. The engine plans no paths: a planner announces that it is at
// work with BeginPath, and hands in its result with SetPath.
class NavMeshAgent : public Component {
 public:
  bool pathPending() const { return pathPending_; }
  const NavMeshPath& path() const { return path_; }

  void BeginPath() { pathPending_ = true; }
  void SetPath(NavMeshPath path) {
    path_ = std::move(path);
    pathPending_ = false;
  }

 private:
  NavMeshPath path_;
  bool pathPending_ = false;
};

}  // namespace tuppence
