#include "content/board/coin_model.h"

#include <array>

#include "content/board/modelling.h"
#include "content/board/models.h"
#include "engine/graphics/camera.h"
#include "game/board/tabletop.h"

namespace tuppence {
namespace {

struct CoinLook {
  Color color;
  std::string_view emblem;
};

constexpr std::array<CoinLook, kCoinColorCount> kLooks{{
    {Rgb(0x5EDCFF), "emblem/drop"},
    {Rgb(0x4FE85A), "emblem/leaf"},
    {Rgb(0xFF3F3F), "emblem/heart"},
    {Rgb(0xFFD93B), "emblem/star"},
    {Rgb(0x9B4DFF), "emblem/crown"},
    {Rgb(0xFF8C1A), "emblem/triangle"},
    {Rgb(0xFF8AD8), "emblem/flower"},
    {Rgb(0x2B55E8), "emblem/moon"},
    {Rgb(0x12873A), "emblem/cross"},
    {Rgb(0x12C2B0), "emblem/diamond"},
    {Rgb(0x96582E), "emblem/square"},
}};
constexpr Color kDimmed = Rgb(0x9496B6);

constexpr int kSegments = 24;
// Every coin of a pile draws the front of its edge, so each of its segments costs 270 times over. Its curve
// is a few pixels high, where a coarser one cannot be told apart; the back of the edge outlines the top of a
// pile, so it keeps the full count.
constexpr int kEdgeSegments = 8;
constexpr float kBevel = 0.045f;
constexpr Vec2 kEmblemSize{0.56f, 0.62f};  // drawn tall, as the camera foreshortens it
constexpr float kTolerance = 0.002f;

MeshRef MakeMesh() {
  const Outline round = Outlines::Circle(kCoinRadius, kSegments);
  const Outline front = Outlines::Arc(kCoinRadius, kFront - 90, kFront + 90, kEdgeSegments);
  const Outline back = Outlines::Arc(kCoinRadius, kFront + 90, kFront + 270, kSegments / 2);
  const ProfilePoint foot{0, kCoinHalfHeight - kBevel, Grey(0.7f)};
  const ProfilePoint brim{-kBevel, -kCoinHalfHeight};
  const ProfilePoint field{-0.135f, 0.03f - kCoinHalfHeight, Grey(0.88f)};
  const Profile edge{foot, {0, kBevel - kCoinHalfHeight}, brim};

  MeshBuilder builder;
  builder.Part(0).Sweep(front, edge);
  builder.Part(0).Sweep(back, edge);
  builder.Part(0).Sweep(round, {brim, {-0.11f, -kCoinHalfHeight}, {field.offset, field.z, Grey(0.7f)}});
  builder.DecalPart(1, kEmblemSize).Face(round, field);
  builder.Part(0).Sweep(round, {{-kBevel, kCoinHalfHeight, Grey(0.7f)}, foot});
  builder.DecalPart(1, kEmblemSize).At(Vec3(0), Euler(0, 180, 0)).Face(round, brim);
  // Up to the foot of the coin that lies on it.
  const float nextFoot = foot.z - 2 * kCoinHalfHeight;
  builder.At(Vec3(0)).Part(0).FoldedLathe(kCoinRadius, kFront - 90, kFront + 90, kEdgeSegments, edge,
                                          nextFoot);
  return builder.Build();
}

void BuildCoin(SceneObject& object) {
  object.layer = kCoinLayer;
  object.Add<Collider>(Collider::Shape::Cylinder, 2.f * Vec3(kCoinRadius, kCoinRadius, kCoinHalfHeight));
  Coin& coin = object.Add<Coin>();
  coin.rendererLogo = object.Add<CoinRenderer>(coin);
}

bool LiesFlat(const Mat4& place) {
  return place[0].y == 0 && place[0].z == 0 && place[1].z == 0 && place[1].y > 0;
}

// Judged by where the coins are drawn and not by the pile's list, which runs ahead of them.
const Coin* CoinLyingOn(const Coin& coin) {
  const Cell* pile = coin.ownerCell.get();
  if (!pile || coin.index + 1 >= pile->count()) return nullptr;
  const Coin* above = pile->coins[coin.index + 1].get();
  if (!above || !above->object().activeInHierarchy()) return nullptr;
  const Mat4& own = coin.object().worldMatrix();
  const Mat4& other = above->object().worldMatrix();
  const Vec4 resting = own[3] - own[2] * (2 * kCoinHalfHeight);
  const bool covers =
      LiesFlat(other) && other[0].x >= own[0].x && glm::distance(other[3], resting) < kTolerance;
  return covers ? above : nullptr;
}

}  // namespace

CoinRenderer::CoinRenderer(Coin& coin)
    : MeshRenderer(Shared<MakeMesh>(), std::vector(2, gameConfig().materialsCoin.front())), coin_(coin) {}

unsigned CoinRenderer::SkippedParts() const {
  if (coin_.hideTube) return ~0u;  // all of it is inside its tube
  constexpr unsigned kTop = 1 << kRim | 1 << kFace;
  constexpr unsigned kBottom = 1 << kLowerFace;
  const Mat4& place = object().worldMatrix();
  if (LiesFlat(place)) {
    constexpr unsigned kCovered = kTop | 1 << kBackEdge | 1 << kFrontEdge;
    return hiddenParts | kBottom | 1 << kLowerBevel | (CoinLyingOn(coin_) ? kCovered : 1 << kFoldedEdge);
  }

  // Positive where the top looks at the camera. In a box, neither face does.
  const float facing = glm::dot(place[2], Camera::main->object().worldMatrix()[2]);
  return hiddenParts | 1 << kFoldedEdge | (facing < kTolerance ? kTop : 0) |
         (facing > -kTolerance ? kBottom : 0);
}

unsigned SleeveRenderer::SkippedParts() const {
  const Coin* above = coin_ ? CoinLyingOn(*coin_) : nullptr;
  return hiddenParts | (above && above->type == coin_->type ? 1 << kLid : 0);
}

Color ColorOf(CoinColor color) { return kLooks.at(static_cast<int>(color)).color; }

void RegisterCoins(GameConfig& config) {
  config.materialsCoin.clear();
  for (const auto& [color, emblem] : kLooks) {
    config.materialsCoin.push_back(Share(
        {.color = color, .gloss = 0.5f, .decal = Sprite(emblem), .decalColor = Mix(color, kWhite, 0.86f)}));
  }
  config.materialsCoin.push_back(Share({.color = kDimmed, .gloss = 0.15f}));
  config.coinPrefab = {"Coin", BuildCoin};
}

}  // namespace tuppence
