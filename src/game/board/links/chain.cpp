/*
 * Gives a chain its simulated body and, after a cut, removes that body before the chain object,
 * which lingers for half a second.
 */
#include "game/board/links/chain.h"

#include "game/board/links/physics_solver.h"

namespace tuppence {
namespace {

constexpr float kLingerDuration = 0.5f;

}  // namespace

RopeBody& Chain::CreateBody(RopeBlueprint&) { return PhysicsSolver::AddPhysicsChain(); }

void Chain::DestroyAfterCut() {
  DestroyBody();
  DestroyAfter(object(), kLingerDuration);
}

}  // namespace tuppence
