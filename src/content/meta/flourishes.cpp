/*
 * Makes the decoration that several screens share: a drifting sky, turning rays, glints, bursts of
 * stars and a popping entrance. Each function adds objects or components to the parent it is given
 * and sets their motion once; the components then run on their own, except for the star burst,
 * which waits to be played.
 */
#include "content/meta/flourishes.h"

#include "content/ui/kit.h"
#include "content/ui/theme.h"
#include "engine/core/random.h"
#include "game/widgets/flourishes.h"

namespace tuppence {

Element<Image> AddPatternedSky(SceneObject& parent) {
  const auto sky = AddFill(parent, "Sky", Palette::kSkyTop);
  AddImage(sky, "Shade", "fx/fade").Tint(Palette::kSkyBottom).Stretch()->preserveAspect = false;
  const auto pattern = AddImage(sky, "Pattern", "sky/pattern").Stretch();
  // The picture has to fill the whole parent, whatever its shape, so its own proportions are given
  // up, as for the shade beneath it.
  pattern->preserveAspect = false;
  pattern->spriteScale = 1.6f;
  auto& drift = pattern.Add<ScrollTexture>();
  // Equal speeds on both axes make the pattern drift along a diagonal.
  drift.scrollSpeedX = drift.scrollSpeedY = -0.08f;
  return sky;
}

Element<Image> AddSunburst(SceneObject& parent, float size, Color color) {
  const auto rays = AddImage(parent, "Sunburst", "fx/sunburst").Size(size).Tint(color);
  auto& spin = rays.Add<Whirligig>();
  spin.isActivated = true;
  // Only the turn about Z is kept, so the rays rotate flat in the plane of the screen.
  spin.spinSpeedX = spin.spinSpeedY = 0;
  spin.spinSpeedZ = -18;
  return rays;
}

void AddSparkles(SceneObject& parent, int count) {
  RectTransform& area = RectTransform::Of(parent);
  for (int i = 0; i < count; ++i) {
    // Offsets are measured from the parent's centre: with a size of 460 they run from -230 to 230.
    // The size is read now, so it must be set beforehand; at zero all glints would start in the
    // middle.
    const Vec2 start = area.size() * Vec2{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
    auto& sparkle =
        AddImage(parent, "Sparkle", "fx/spark").Size(36).At(start.x, start.y).Add<BundleParticleFX>();
    sparkle.areaBounds = area;
    sparkle.scaleSpeed = 3.5f;
  }
}

// The caller has to keep the returned system, since nothing is emitted until it is played.
ParticleSystem& AddStarBurst(SceneObject& parent, Color color, int count) {
  return AddGroup(parent, "Stars")
      .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/star"),
                                            .colors = {color, kWhite},
                                            .burst = count,
                                            .playOnStart = false,
                                            .speed = {260, 480},
                                            .drag = 0.97f,
                                            .lifetime = {0.35f, 0.6f},
                                            .size = {22, 42},
                                            .spin = {-200, 200}});
}

void AddEntrance(SceneObject& owner, std::initializer_list<Handle<RectTransform>> pieces) {
  // The pieces vanish at once, so none is seen at full size before its turn. Every handle must be
  // set, as each is followed here.
  for (const Handle<RectTransform> piece : pieces) piece->object().SetLocalScale(0);
  owner.Add<UIAnimation>().elements = pieces;
}

}  // namespace tuppence
