/*
 * Describes the board's particle effects as data. A few factories return the settings of one kind
 * of particle, scaled by their arguments, and the builders stack these as layers on an object. A
 * burst built through AddLayers removes its own object when its first layer is done, so the order
 * of layers matters; the fuse's sparks are a steady stream without that ending.
 */
#include "content/board/effects.h"

#include "content/board/coin_model.h"
#include "content/board/modelling.h"
#include "content/board/models.h"

namespace tuppence {
namespace {

constexpr Color kFlame = Rgb(0xFF8C1A);
constexpr Color kSparkYellow = Rgb(0xFFD93B);
// Down is positive z, so the negative pull in Puffs makes smoke rise.
constexpr Vec3 kGravity{0, 0, 26};

// The first layer must live longest, for it takes the object and the other layers with it.
void AddLayers(SceneObject& object, std::vector<ParticleSettings> layers) {
  // There must be at least one layer, as front() of an empty vector is undefined. The list is
  // taken by value, so this flag changes only the copy.
  layers.front().destroyWhenDone = true;
  object.Add<ParticleSystem>(layers.front());
  for (const ParticleSettings& layer : std::span(layers).subspan(1))
    object.AddChild("Layer").Add<ParticleSystem>(layer);
}

ParticleSettings Puffs(std::vector<Color> colors, int count, float size, float seconds) {
  // The size scales spread, speed and sprites together, so a larger puff is the same cloud
  // enlarged: 0.8 gives speeds of 1.6 to 3.6 and sprites of 0.56 to 0.88. Each grows to full size
  // in the first quarter of its life, then shrinks.
  return {.sprite = Sprite("fx/smoke"),
          .colors = std::move(colors),
          .burst = count,
          .spawnExtents = Vec3(0.2f * size),
          .speed = {2 * size, 4.5f * size},
          .gravity = {0, 0, -3},
          .drag = 0.995f,
          .lifetime = {0.75f * seconds, seconds},
          .size = {0.7f * size, 1.1f * size},
          .spin = {-90, 90},
          .sizeOverLife = {{{0, 0.4f}, {0.25f, 1, Ease::OutQuad}, {1, 0.3f, Ease::InQuad}}}};
}

ParticleSettings Debris(std::string_view sprite, std::vector<Color> colors, int count, float size) {
  // Here the size scales only the pieces; how far and how long they fly is the same for all
  // debris.
  return {.sprite = Sprite(sprite),
          .colors = std::move(colors),
          .burst = count,
          .spawnExtents = Vec3(0.3f),
          .spread = 75,
          .speed = {3, 7.5f},
          .gravity = kGravity,
          .lifetime = {0.55f, 0.8f},
          .size = {0.55f * size, size},
          .spin = {-480, 480}};
}

ParticleSettings Sparks(std::vector<Color> colors, int count, float speed) {
  // The argument is the top speed, and the slowest spark has half of it. No gravity is set, so
  // drag alone shapes the flight.
  return {.sprite = Sprite("fx/spark"),
          .colors = std::move(colors),
          .burst = count,
          .speed = {speed / 2, speed},
          .drag = 0.97f,
          .lifetime = {0.25f, 0.45f},
          .size = {0.25f, 0.5f},
          .sizeOverLife = {{{0, 1}, {1, 0.2f}}}};
}

ParticleSettings Flash(std::string_view sprite, Color color, float size) {
  // A single sprite that stays in place, swells from 0.3 of its size to all of it, and fades after
  // the first 0.3 of its life.
  return {.sprite = Sprite(sprite),
          .colors = {color},
          .burst = 1,
          .speed = {0},
          .lifetime = {0.24f},
          .size = {size},
          .sizeOverLife = {{{0, 0.3f}, {1, 1, Ease::OutCubic}}},
          .alphaOverLife = {{{0.3f, 1}, {1, 0}}}};
}

void BuildSmoke(SceneObject& object) {
  // The puffs live at least 0.75 * 0.65 = 0.49 seconds, longer than the sparks' 0.45, so they can
  // go first.
  AddLayers(object, {Puffs({kWhite, Rgb(0xE6E4F8)}, 12, 0.8f, 0.65f), Sparks({kSparkYellow, kWhite}, 6, 6)});
}

void BuildSmallSparks(SceneObject& object) { AddLayers(object, {Sparks({kSparkYellow, kWhite}, 10, 5)}); }

void BuildBlast(SceneObject& object) {
  // The dark smoke leads because it lasts longest: at least 0.9 seconds, against at most 0.8 for
  // the debris.
  AddLayers(object, {Puffs({Rgb(0x4B4560), Rgb(0x6E6784)}, 16, 1.8f, 1.2f),
                     Puffs({Rgb(0xFF4B2B), kFlame}, 14, 1.55f, 0.62f),
                     Puffs({kSparkYellow, Rgb(0xFFF3B0)}, 8, 1.1f, 0.45f),
                     Debris("fx/splinter", {Rgb(0xE5262B), kInk}, 12, 0.5f),
                     Sparks({kSparkYellow, kWhite}, 24, 16), Flash("fx/glow", Rgb(0xFFF3B0), 8)});
}

void BuildGlassShatter(SceneObject& object) {
  ParticleSettings shards = Debris("fx/shard", {kWhite, kWhite.WithAlpha(0.75f)}, 34, 0.62f);
  ParticleSettings glints = Sparks({kWhite}, 14, 4);
  // Both layers start from the same wide, flat box, so the pieces come from the whole pane and not
  // from one point.
  shards.spawnExtents = glints.spawnExtents = {1.2f, 1.1f, 0.2f};
  AddLayers(object, {shards, glints});
}

void BuildIceShatter(SceneObject& object) {
  AddLayers(object, {Debris("fx/shard", {Rgb(0xF4FDFF), Rgb(0xA6E6FF), Rgb(0x6CCBF5)}, 16, 0.42f),
                     Sparks({kWhite}, 6, 4)});
}

}  // namespace

void BuildRopeCut(SceneObject& object) {
  AddLayers(object,
            {Debris("fx/splinter", {kRopeColor, Rgb(0xC9772A)}, 12, 0.34f), Flash("fx/star", kWhite, 1.1f)});
}

void BuildChainCut(SceneObject& object) {
  // The debris lives at least 0.55 seconds and the sparks at most 0.45, so the debris has to stay
  // first.
  AddLayers(object, {Debris("fx/shard", {kSteel, kDarkSteel}, 12, 0.3f),
                     Sparks({kSparkYellow, kFlame, kWhite}, 14, 7), Flash("fx/star", kWhite, 1.1f)});
}

void BuildSplinters(SceneObject& object) {
  AddLayers(object, {Debris("fx/splinter", {Rgb(0xEDB76C), Rgb(0xA96A32)}, 14, 0.4f),
                     Flash("fx/star", kWhite, 1.6f)});
}

void BuildConfetti(SceneObject& object) {
  std::vector<Color> colors;
  // Takes the colours from value 0 up to Pink and leaves out those after it. Reordering the enum
  // changes the mix, and a value without a look makes ColorOf throw.
  for (int color = 0; color <= static_cast<int>(CoinColor::Pink); ++color)
    colors.push_back(ColorOf(CoinColor(color)));
  // Direction and gravity are turned to the viewer, so the paper flies up the screen and sinks
  // down it instead of dropping to the table.
  AddLayers(object, {{.sprite = Sprite("fx/confetti"),
                      .colors = colors,
                      .burst = 150,
                      .spawnExtents = {1.5f, 0.5f, 0},
                      .direction = FacingViewer() * Vec3(0, 1, 0),
                      .spread = 48,
                      .speed = {8, 30},
                      .gravity = FacingViewer() * Vec3(0, -9, 0),
                      .drag = 0.92f,
                      .lifetime = {2.4f, 3.6f},
                      .size = {0.28f, 0.46f},
                      .spin = {-240, 240},
                      .flutter = 1.6f,
                      .alphaOverLife = {{{0.8f, 1}, {1, 0}}}}});
}

ParticleSystem& AddFuseSparks(SceneObject& object) {
  // The burst is 0 because the rate below feeds the sparks continuously.
  ParticleSettings sparks = Sparks({kSparkYellow, kFlame}, 0, 2.2f);
  sparks.rate = 26;
  sparks.size = {0.12f, 0.24f};
  ParticleSettings flame = Flash("fx/spark", kSparkYellow, 0.6f);
  // Flash sets a single colour; this gives the flame a second one.
  flame.colors.push_back(kFlame);
  flame.rate = 18;
  // Neither system starts by itself. The caller gets the sparks' system, which is on the object,
  // while the flame is on a child.
  sparks.playOnStart = flame.playOnStart = false;
  object.AddChild("Flame").Add<ParticleSystem>(flame);
  return object.Add<ParticleSystem>(sparks);
}

void RegisterEffects(GameConfig& config) {
  // The entries hold the builder functions, so sprites are looked up when an effect is built and
  // not here.
  config.smokePrefab = {"Smoke", BuildSmoke};
  config.chainPSSmallPrefab = {"ChainSparks", BuildSmallSparks};
  config.nukePrefab = {"Blast", BuildBlast};
  config.glassShatter = {"GlassShatter", BuildGlassShatter};
  config.iceShatter = {"IceShatter", BuildIceShatter};
}

}  // namespace tuppence
