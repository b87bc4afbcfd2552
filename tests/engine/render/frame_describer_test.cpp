/*
 * Places meshes, particles and interface images in a scene and checks the list of draws that the
 * describer makes of it. Describe gathers what is visible, groups and sorts it, and returns
 * whether anything differs from the previous call; the tests then read the list. A draw refers to
 * a run of entries in one shared array of instances. The later tests lay images over the world and
 * check which meshes are left out because of them.
 */
#include "engine/render/frame_describer.h"

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/interface_test.h"
#include "support/test_meshes.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using Depths = std::vector<float>;

class FrameDescriberTest : public EngineTest {
 protected:
  // For each draw, the z of its instances.
  std::vector<Depths> DepthsOf(const std::vector<MeshDraw>& draws) const {
    std::vector<Depths> all;
    for (const MeshDraw& draw : draws) {
      Depths& depths = all.emplace_back();
      for (int i = 0; i < draw.instanceCount; ++i) {
        // The last column of an instance's three rows is its position, so w of the third row is z.
        depths.push_back(describer.list().instances[draw.firstInstance + i].rows[2].w);
      }
    }
    return all;
  }

  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  std::shared_ptr<Mesh> square = SquareMesh();
  FrameDescriber describer;
};

TEST_F(FrameDescriberTest, OpaqueCopiesOfAMeshShareADrawFromNearToFar) {
  // Another mesh, though equal in shape, so it cannot share the draw of the copies below.
  Place(SquareMesh(), {0, 0, 2});
  Place(square, {0, 0, 3}, {.color = Rgb(0xFF0000)});
  Place(square, {0, 0, 1}, {.shading = Material::Shading::Unlit});
  // Mirroring reverses the winding of the triangles, so this copy needs a draw of its own.
  Place(square, {0, 0, 4}).object().SetLocalScale({-1, 1, 1});
  // Bit 0 hides the first part, the square's only one. This copy, the inactive one and the one
  // scaled to nothing must not appear.
  Place(square, {0, 0, 5}).hiddenParts = 1;
  Place(square, {0, 0, 6}).object().SetActive(false);
  Place(square, {0, 0, 7}).object().SetLocalScale(0);

  describer.Describe();
  // Copies share a draw despite different colours and shading. Draws go by their nearest copy: 1,
  // then 2, then 4, even though 3 comes along with the first.
  EXPECT_THAT(DepthsOf(describer.list().meshes.opaque), ElementsAre(Depths{1, 3}, Depths{2}, Depths{4}));
}

TEST_F(FrameDescriberTest, SeeThroughPartsGoByOrderAndThenFromFarToNear) {
  const Material faint{.color = kWhite.WithAlpha(0.5f)};
  Place(square, {0, 0, 9}, faint).sortingOrder = 1;
  Place(square, {0, 0, 1}, faint);
  Place(square, {0, 0, 2}, {.shading = Material::Shading::Glass});
  Place(square, {0, 0, 3}, faint);

  describer.Describe();
  EXPECT_THAT(describer.list().meshes.opaque, testing::IsEmpty());
  // The farthest square comes last because of its sorting order. It follows the one at 1 directly
  // and so can share its draw, while the glass at 2 separates 3 from 1.
  EXPECT_THAT(DepthsOf(describer.list().meshes.seeThrough), ElementsAre(Depths{3}, Depths{2}, Depths{1, 9}));
}

TEST_F(FrameDescriberTest, NoticesEachVisibleChangeOnce) {
  // One offset for each of the square's four vertices.
  square->blendShapes = {Mesh::BlendShape(4, Vec3(1))};
  MeshRenderer& renderer = Place(square, Vec3(0));
  const Sprite star("fx/star");
  // The changes build on each other, so their order matters: the weight changes a shape that is
  // already applied, the pixels belong to a sprite that the particles have brought into view, and
  // hiding comes last because it removes the mesh.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"first frame", [] {}},
      {"move",
       [&] {
         renderer.object().SetPosition({0.01f, 0, 0});
       }},
      {"colour", [&] { renderer.materials[0]->color.g = 0; }},
      {"decal", [&] { renderer.materials[0]->decal = Sprite("emblem/star"); }},
      {"other decal", [&] { renderer.materials[0]->decal = Sprite("emblem/moon"); }},
      {"shape", [&] { renderer.SetBlendShapeWeight(0, 10); }},
      {"weight", [&] { renderer.SetBlendShapeWeight(0, 20); }},
      {"vertices", [&] { ++square->version; }},
      {"background", [&] { camera.background = Share({}); }},
      {"screen", [] { Global<Screen>().size *= 2; }},
      {"particles",
       [&] { renderer.object().Add<ParticleSystem>(ParticleSettings{.sprite = star, .burst = 1}).Play(); }},
      {"pixels", [&] { ++star.texture()->version; }},
      {"hide", [&] { renderer.SetEnabled(false); }}};

  for (const auto& [name, change] : changes) {
    change();
    EXPECT_TRUE(describer.Describe()) << name;
    // No time passes between the two calls, so the second finds the same scene and must say so.
    // Otherwise an unchanged frame would be taken for a new one.
    EXPECT_FALSE(describer.Describe()) << name;
  }
}

// Puts one square in the world and lets tests lay images over it on a canvas.
class CoveredWorldTest : public InterfaceTest {
 protected:
  CoveredWorldTest() { Place(SquareMesh(), Vec3(0)); }

  Image& Add(std::string name, Vec2 size) { return AddPiece<Image>(root, std::move(name), size); }

  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  FrameDescriber describer;
};

TEST_F(CoveredWorldTest, AnOpaqueScreenWideQuadHidesTheWorldAndWhatWasDrawnBefore) {
  Add("Under", Vec2(100));
  // Larger than the canvas, so that it reaches past every edge of the screen.
  Image& cover = Add("Cover", Vec2(5000));
  Add("Over", Vec2(100));
  describer.Describe();
  EXPECT_TRUE(describer.list().worldCovered);
  EXPECT_THAT(describer.list().meshes.opaque, testing::IsEmpty());
  // "Cover" and "Over" remain, and "Under" is left out along with the world.
  EXPECT_EQ(describer.list().screenCanvases.size(), 2u);

  for (const auto& [name, change] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"see-through", [&] { cover.color.a = 0.5f; }},
           {"smaller than the screen", [&] { cover.rectTransform().SetSizeDelta(Vec2(300)); }},
           {"textured", [&] { cover.sprite = Sprite("fx/star"); }},
           {"see-through within its border", [&] { cover.sprite = Sprite("tutorial/frame"); }}}) {
    // Undoes the previous case first, so that each change alone has to uncover the world.
    cover.color.a = 1;
    cover.rectTransform().SetSizeDelta(Vec2(5000));
    cover.sprite = {};
    change();
    describer.Describe();
    EXPECT_FALSE(describer.list().worldCovered) << name;
    EXPECT_EQ(describer.list().meshes.opaque.size(), 1u) << name;
  }

  // What lies within its border is opaque, and covers the screen.
  cover.sprite = Sprite("ui/panel");
  // The last case changed nothing but the sprite, so the cover is opaque and at full size again.
  describer.Describe();
  EXPECT_TRUE(describer.list().worldCovered);
}

TEST_F(CoveredWorldTest, AQuadThatHidesPartOfTheWorldLeavesOutTheMeshesWhollyUnderIt) {
  Place(SquareMesh(), {1.5f, 0, 0}, {.color = Rgb(0xFF0000)});  // across the quad's right edge
  Place(SquareMesh(), {3, 0, 0}, {.color = Rgb(0x00FF00)});     // beside it
  // Listed apart from the other meshes, so it does not show up among the colours below.
  Place(SquareMesh(), {0, 0, 1}).backdrop = true;               // painted whole from its picture
  // Over the square at the middle and half of the one beside it, and about half the screen.
  const auto onCanvas = [&](Vec3 point) {
    return canvas.ScreenToCanvas(Vec2(camera.WorldToScreenPoint(point)));
  };
  // The difference between two converted points leaves out the canvas's offset and gives the
  // screen's full height in canvas units.
  const float height =
      canvas.ScreenToCanvas(Vec2(Global<Screen>().size)).y - canvas.ScreenToCanvas(Vec2(0)).y;
  // The cover is centred, so twice the distance from the middle to x = 1.5 puts its right edge
  // through the centre of the red square.
  Image& cover = Add("Cover", {2 * (onCanvas({1.5f, 0, 0}).x - onCanvas(Vec3(0)).x), height});
  const auto drawn = [&] {
    describer.Describe();
    std::vector<std::string> colors;
    for (const MeshDraw& draw : describer.list().meshes.opaque) {
      for (int i = 0; i < draw.instanceCount; ++i) {
        colors.push_back(ToHtmlColor(describer.list().instances[draw.firstInstance + i].color));
      }
    }
    // The test asks which squares are drawn, not in what order.
    std::ranges::sort(colors);
    return colors;
  };
  // The white square lies wholly under the cover and is gone; the red one still shows in part and
  // must stay whole.
  EXPECT_THAT(drawn(), ElementsAre("#00FF00", "#FF0000"));
  EXPECT_FALSE(describer.list().worldCovered);
  // The backdrop stays even though the quad covers it, because its picture is needed in full.
  EXPECT_EQ(describer.list().backdrop.opaque.size(), 1u);

  for (const auto& [name, change] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"see-through", [&] { cover.color.a = 0.5f; }},
           {"smaller than a quarter of the screen", [&] { cover.rectTransform().SetSizeDelta(Vec2(60)); }},
           {"textured", [&] { cover.sprite = Sprite("fx/star"); }},
           {"see-through within its border", [&] { cover.sprite = Sprite("tutorial/frame"); }}}) {
    // Kept for restoring, since one of the cases changes the size and the test after the loop
    // needs the original.
    const Vec2 size = cover.rectTransform().sizeDelta();
    change();
    EXPECT_THAT(drawn(), ElementsAre("#00FF00", "#FF0000", "#FFFFFF")) << name;
    cover.color.a = 1;
    cover.rectTransform().SetSizeDelta(size);
    cover.sprite = {};
  }

  // A panel hides the world with what lies within its border, so it reaches that much further.
  const Sprite panel("ui/panel");
  const Vec4 border = panel.border();
  cover.sprite = panel;
  // The border takes x and z from the width and y and w from the height, so adding them leaves an
  // opaque inside of just the old size.
  cover.rectTransform().SetSizeDelta(cover.rectTransform().sizeDelta() +
                                     Vec2(border.x + border.z, border.y + border.w));
  EXPECT_THAT(drawn(), ElementsAre("#00FF00", "#FF0000"));
}

}  // namespace
}  // namespace tuppence
