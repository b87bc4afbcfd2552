#pragma once

#include <limits>

#include "engine/scene/nav_mesh_agent.h"

namespace tuppence::NavMeshExtensions {

// The largest float while the agent has no path to follow.
inline float GetPathRemainingDistance(const NavMeshAgent& agent) {
  const auto& [status, corners] = agent.path();
  if (agent.pathPending() || status == NavMeshPath::Status::Invalid || corners.empty())
    return std::numeric_limits<float>::max();
  float distance = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) distance += glm::distance(corners[i - 1], corners[i]);
  return distance;
}

}  // namespace tuppence::NavMeshExtensions
