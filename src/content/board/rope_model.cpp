/*
 * Supplies the rope's three prefabs: the link itself with its cutting effect, the body that
 * physics moves, and the belt worn at each point where it is tied. Body and belt take the same
 * kRopeColor, so they look like one rope.
 */
#include "content/board/effects.h"
#include "content/board/modelling.h"
#include "content/board/models.h"
#include "content/board/tether_models.h"
#include "game/board/links/rope.h"

namespace tuppence {
namespace {

MeshRef MakeRopeBelt() { return MakeBelt(kRopeColor, Rgb(0xFFF1D6)); }

void BuildRope(SceneObject& object) {
  object.Add<Rope>().ropeCutParticle = AddCutEffect(object, BuildRopeCut);
}

}  // namespace

void RegisterRope(GameConfig& config) {
  config.ropePrefab = {"Rope", BuildRope};
  config.physicsRopePrefab = {"RopeBody", [](SceneObject& body) {
                                BuildTetherBody(body, RopeRenderer::Style::Rope,
                                                {.color = kRopeColor, .gloss = 0.15f});
                              }};
  config.coinAttachPointPrefab = {"AttachPoint",
                                  [](SceneObject& point) { WearBelt(point, Shared<MakeRopeBelt>()); }};
}

}  // namespace tuppence
