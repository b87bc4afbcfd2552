/*
 * Models the board's chains and enters their templates in the GameConfig. The builders fill an
 * object with meshes and game components, and store in those components the child objects that the
 * game works with later. Covers and strands take their angles from one table, so that each strand
 * lines up with a cover.
 */
#include <array>

#include "content/board/effects.h"
#include "content/board/modelling.h"
#include "content/board/models.h"
#include "content/board/tether_models.h"
#include "game/board/links/chain.h"

namespace tuppence {
namespace {

// Degrees from the front of the pile. The strands hang from the first three; none is right behind.
constexpr std::array kCoverAngles{-44.f, 0.f, 44.f, -80.f, 80.f, 112.f};
// Must not exceed the length of kCoverAngles, since taking a longer front part of a span is
// undefined.
constexpr int kStrandCount = 3;
constexpr float kRingRadius = kCoinRadius + 0.05f;

// A child on the front of the coin, turned round it by that angle.
SceneObject& AddTurned(SceneObject& parent, std::string name, float degrees) {
  return parent.AddChild(std::move(name)).SetLocalRotation(Euler(0, 0, degrees));
}

MeshRef MakeRing() {
  MeshBuilder builder;
  builder.Paint(Rgb(0x343A62));
  // Each pair is an offset from the outline and a height, where up is negative z. The wall rises
  // from 0.03 to -0.08, a bevel leads 0.03 inwards, and the flat top ends 0.08 inside the outline.
  builder.Sweep(Outlines::Circle(kRingRadius, 24),
                {{0, 0.03f}, {0, -0.08f}, {-0.03f, -0.115f}, {-0.08f, -0.115f}});
  return builder.Build();
}

// Modelled a full radius from the origin, at the front, so that turning its object about z carries
// it round the ring.
MeshRef MakeCover() {
  MeshBuilder builder;
  builder.Paint(kSteel)
      .At({0, -kRingRadius - 0.01f, -0.03f}, Euler(-70, 0, 0))
      .RoundedBox({0.22f, 0.19f, 0.1f}, 0.035f);
  // Drawn in the tilted frame set for the box. The box reaches 0.05 from its centre, so at 0.055
  // this face stands just clear of its surface.
  builder.Paint(kInk).Face(Outlines::Circle(0.05f, 8), {0, -0.055f});
  return builder.Build();
}

MeshRef MakeFlatLink() {
  MeshBuilder builder;
  builder.At({0, -kCoinRadius - 0.05f, 0}, Euler(-75, 0, 0));
  builder.Paint(kSteel).Wire(Outlines::Circle(0.07f, 8), 0.03f, 3);
  // Lies 0.015 behind the link and is wider, 0.12 against 0.07 plus the wire's 0.03, so that it
  // shows as a dark border and through the hole.
  builder.Paint(kInk).Face(Outlines::Circle(0.12f, 8), {0, 0.015f});
  return builder.Build();
}

MeshRef MakeJoiningLink() {
  const float y = -kCoinRadius - 0.09f;
  MeshBuilder builder;
  // Climbs from z -0.02 to -0.18 and bows outwards by 0.04 at the middle.
  builder.Paint(kSteel).Tube({{0, y + 0.02f, -0.02f}, {0, y - 0.02f, -0.1f}, {0, y + 0.02f, -0.18f}}, 0.028f,
                             4);
  return builder.Build();
}

MeshRef MakeChainBelt() { return MakeBelt(kDarkSteel, kSteel); }

void BuildCircle(SceneObject& object) {
  object.Add<MeshRenderer>(Shared<MakeRing>(), Glossy());
  ChainCircle& circle = object.Add<ChainCircle>();
  for (const float degrees : kCoverAngles) {
    SceneObject& plate = AddTurned(object, "Cover", degrees);
    plate.Add<MeshRenderer>(Shared<MakeCover>(), Glossy());
    CoinChainCover& cover = plate.Add<CoinChainCover>();
    // As a child of the turned plate, the point swings round with it and stays 0.08 outside the
    // ring at every angle.
    cover.chainAttachPoint =
        plate.AddChild("AttachPoint").SetLocalPosition({0, -kRingRadius - 0.08f, -0.04f});
    // Keeps the order of kCoverAngles, so the first three covers are the ones at the strands'
    // angles.
    circle.chainCovers.emplace_back(cover);
  }
}

void BuildStrands(SceneObject& object) {
  for (const float degrees : std::span(kCoverAngles).first(kStrandCount)) {
    SceneObject& links = AddTurned(object, "Strand", degrees);
    CoinChainConnect& strand = links.Add<CoinChainConnect>();
    strand.mainChain = AddModel(links, "Link", Shared<MakeFlatLink>(), {Glossy()});
    strand.connectChain = AddModel(links, "JoiningLink", Shared<MakeJoiningLink>(), {Glossy()});
    // The models are assigned before they are switched off. A new strand shows neither link.
    strand.SetMainChainActive(false);
    strand.SetConnectChainActive(false);
  }
}

void BuildChain(SceneObject& object) {
  object.Add<Chain>().ropeCutParticle = AddCutEffect(object, BuildChainCut);
}

}  // namespace

void RegisterChain(GameConfig& config) {
  config.chainPrefab = {"Chain", BuildChain};
  // The hanging part is drawn by the rope's renderer in its chain style.
  config.physicsChainPrefab = {"ChainBody", [](SceneObject& body) {
                                 BuildTetherBody(body, RopeRenderer::Style::Chain,
                                                 {.color = Rgb(0x8C97BE), .gloss = 0.9f});
                               }};
  config.chainSourceAttachPointPrefab = {
      "ChainPoint", [](SceneObject& point) { WearBelt(point, Shared<MakeChainBelt>()); }};
  config.chainCirclePrefab = {"ChainCircle", BuildCircle};
  config.chainConnectsPrefab = {"ChainConnects", BuildStrands};
}

}  // namespace tuppence
