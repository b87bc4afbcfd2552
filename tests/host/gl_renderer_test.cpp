#include "engine/host/gl/gl_renderer.h"

#include <functional>
#include <future>
#include <thread>
#include <tuple>

#include "engine/core/global.h"
#include "engine/core/platform.h"
#include "engine/core/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/host/gl/offscreen_surface.h"
#include "engine/host/gl/program_binaries.h"
#include "engine/host/gl/sampled_target.h"
#include "engine/io/files.h"
#include "engine/render/state_rehearsal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"
#include "support/test_meshes.h"
#include "support/test_textures.h"

namespace tuppence {
namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);
constexpr Color kBlue = Rgb(0x0000FF);

class GlRendererTest : public EngineTest {
 protected:
  GlRendererTest() { SetUpView(); }

  static void SetUpView() {
    Global<Screen>().size = {200, 200};
    SceneObject::Create("Camera").Add<Camera>().background = Share({.color = kBlue});
  }

  // The colour that a fresh picture shows at a point of the world.
  std::string Seen(float x, float y) {
    const Picture picture = surface.Capture();
    const Vec2i point = Camera::main->WorldToScreenPoint({x, y, 0});
    const auto* pixel = &picture.pixels.at(4 * ((picture.size.y - 1 - point.y) * picture.size.x + point.x));
    EXPECT_EQ(pixel[3], 255);
    return ToHtmlColor(Rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
  }

  // Over the whole screen, on a canvas.
  static Image& AddScreenWide(SceneObject& canvas, std::string name, Color color) {
    SceneObject& image = canvas.AddChild(std::move(name));
    image.Add<RectTransform>(Vec2(5000));
    return image.Add<Image>(Sprite(), color);
  }

  OffscreenSurface surface;
  std::shared_ptr<Mesh> square = SquareMesh();
};

TEST_F(GlRendererTest, FrontFacesShowTheirOwnColourInDepthOrder) {
  Place(square, {-3, 3, 0}, {.color = Rgb(0xFFD93B)});
  Place(square, {-3, 3, 1}, {.color = kRed});
  Place(square, {-3, 3, 2}, {.color = kRed.WithAlpha(0.5f)});
  Place(square, {3, 3, 0}, {.color = kRed.WithAlpha(0.2f)});
  Place(square, {-3, -3, 0}, {.color = kGreen}).object().SetLocalScale({-1, 1, 1});
  Place(square, {3, -3, 0}).object().SetRotation(Euler(0, 180, 0));

  EXPECT_EQ(Seen(-3, 3), "#FFD93B");
  EXPECT_EQ(Seen(3, 3), "#3300CC");
  EXPECT_EQ(Seen(-3, -3), "#00FF00") << "mirrored";
  EXPECT_EQ(Seen(3, -3), "#0000FF") << "from behind";
}

TEST_F(GlRendererTest, ADecalIsPrintedUprightAndOnlyOnce) {
  for (Vertex& vertex : square->vertices) vertex.uv = vertex.uv * 2.f - 0.5f;
  Place(square, Vec3(0), {.color = kRed, .decal = Sprite("emblem/triangle"), .decalColor = kGreen})
      .object()
      .SetLocalScale(5);

  EXPECT_EQ(Seen(1.2f, -1.1f), "#00FF00");
  EXPECT_EQ(Seen(1.2f, 1.1f), "#FF0000");
  for (const Vec2 outside : {Vec2(4.8f, 0), Vec2(-4.8f, 0), Vec2(0, 4.8f), Vec2(0, -4.8f)}) {
    EXPECT_EQ(Seen(outside.x, outside.y), "#FF0000");
  }
}

TEST_F(GlRendererTest, FollowsBlendShapesAndChangedVertices) {
  square->blendShapes = {Mesh::BlendShape(4, Vec3(6, 0, 0))};
  Place(square, Vec3(0), {.color = kRed}).SetBlendShapeWeight(0, 50);
  Place(square, {0, -3, 0}, {.color = kGreen});
  EXPECT_EQ(Seen(0, 0), "#0000FF");
  EXPECT_EQ(Seen(3, 0), "#FF0000");
  EXPECT_EQ(Seen(0, -3), "#00FF00");

  for (Vertex& vertex : square->vertices) vertex.position.y += 3;
  ++square->version;
  EXPECT_EQ(Seen(3, 3), "#FF0000");
  EXPECT_EQ(Seen(0, 0), "#00FF00");
}

TEST_F(GlRendererTest, ParticlesAddLightAndTheInterfaceLiesOverTheWorld) {
  Place(square, {0, 0, -50}, {.color = kRed});
  const ParticleSettings light{.colors = {kGreen}, .additive = true, .burst = 1, .speed = {0}, .size = {2}};
  SceneObject::Create("Light").SetPosition({3, 3, 0}).Add<ParticleSystem>(light);

  Texture ink;
  ink.format = Texture::Format::Coverage;
  ink.size = {1, 1};
  ink.pixels = {0x33};
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.Add<Canvas>();
  SceneObject& label = canvas.AddChild("Label");
  label.Add<RectTransform>();
  label.Add<Image>(Sprite(), kGreen).texture = ink;
  // In interface units this is a speck; taken for a world particle, it would cover its place.
  canvas.AddChild("Speck").SetPosition({-3, -3, 0}).Add<ParticleSystem>(light);
  RunFrames(1);

  EXPECT_EQ(Seen(3, 3), "#00FFFF");
  EXPECT_EQ(Seen(-3, -3), "#0000FF");
  EXPECT_EQ(Seen(0.1f, 0.1f), "#CC3300");
  ink.pixels = {0xFF};
  ++ink.version;
  EXPECT_EQ(Seen(0.1f, 0.1f), "#00FF00");
}

TEST_F(GlRendererTest, AScreenWidePopupHidesTheWorldAndBlendsWhatLiesOverIt) {
  Place(square, Vec3(0), {.color = kRed});
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.Add<Canvas>();
  AddScreenWide(canvas, "Cover", kBlue);
  AddScreenWide(canvas, "Veil", kGreen.WithAlpha(0.2f));
  RunFrames(1);

  EXPECT_EQ(Seen(0, 0), "#0033CC");
}

// The world's edges are smoothed by its samples; the interface's art is smooth already, so it is painted
// after the resolve, and the edge of a quad takes whole pixels.
TEST_F(GlRendererTest, TheInterfaceIsPaintedOverTheResolvedWorldAPixelAtATime) {
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.Add<Canvas>().referenceSize = Vec2(Global<Screen>().size);
  SceneObject& bar = canvas.AddChild("Bar");
  bar.Add<RectTransform>(Vec2(50.5f, 300));  // from x = 74.75 to 125.25
  bar.Add<Image>(Sprite(), kRed);
  RunFrames(1);

  const Picture picture = surface.Capture();
  const auto redAt = [&](int x) { return picture.pixels.at(4 * (100 * picture.size.x + x)); };
  EXPECT_EQ(redAt(74), 0);
  EXPECT_EQ(redAt(75), 255);
  EXPECT_EQ(redAt(124), 255);
  EXPECT_EQ(redAt(125), 0);
}

TEST_F(GlRendererTest, KeepsLinkedProgramsForTheNextRunAndCompilesAgainForABadOne) {
  if (!ProgramBinaries::Offered()) GTEST_SKIP() << "the driver offers no binary format";
  const TempDir folder;
  Global<Platform>().dataDir = folder.path();
  Place(square, Vec3(0), {.color = kRed});
  const Picture picture = surface.Capture();
  // The plain surface's program, or its two stages where they are paired.
  std::vector<std::filesystem::path> kept;
  for (const auto& file : std::filesystem::directory_iterator(folder.path() / "programs"))
    if (file.path().filename().string().starts_with("mesh.")) kept.push_back(file.path());
  ASSERT_FALSE(kept.empty());

  for (const std::string& damage : {std::string("kept"), std::string(), std::string(4000, 'x')}) {
    std::vector<std::filesystem::file_time_type> written;
    for (const auto& path : kept) {
      if (damage != "kept") WriteFileAtomically(path, damage);
      written.push_back(std::filesystem::last_write_time(path));
    }
    EXPECT_EQ(OffscreenSurface().Capture().pixels, picture.pixels) << damage.size();
    for (std::size_t i = 0; i < kept.size(); ++i) {
      EXPECT_EQ(std::filesystem::last_write_time(kept[i]) == written[i], damage == "kept")
          << kept[i].filename() << " loaded, not compiled";
      EXPECT_GT(std::filesystem::file_size(kept[i]), 64u);
    }
  }
}

TEST_F(GlRendererTest, ServesANewEngineAndClipsItsWorldToTheColumn) {
  Place(square, Vec3(0), {.color = kRed, .decal = Sprite("emblem/star"), .decalColor = kGreen});
  EXPECT_EQ(Seen(0, 0), "#00FF00");

  Relaunch();
  SetUpView();
  Global<Screen>().size = {400, 200};
  Camera::main->columnAspect = 0.5f;
  Place(SquareMesh(), Vec3(0), {.color = kRed}).object().SetLocalScale(20);
  EXPECT_EQ(Seen(2.4f, 0), "#FF0000");
  for (const float side : {-2.6f, 2.6f})
    EXPECT_THAT(Seen(side, 0), testing::MatchesRegex("#0000[89AB].")) << "the background, darkened: " << side;
}

// A see-through part is drawn with a print, and one that shows no decal with a clear one.
TEST_F(GlRendererTest, ASeeThroughPartPrintsOnlyTheDecalThatItShows) {
  const Material faint{.shading = Material::Shading::Unlit, .color = kRed.WithAlpha(0.5f)};
  Material printed = faint;
  printed.decal = Sprite("emblem/star");
  printed.decalColor = kGreen;
  const std::shared_ptr<Mesh> unprinted = SquareMesh();
  unprinted->parts[0].showsDecal = false;
  Place(square, {-2.2f, 0, 0}, faint);
  Place(square, {0, 0, 0}, printed);
  Place(unprinted, {2.2f, 0, 0}, printed);

  const std::string plain = Seen(-2.2f, 0);
  EXPECT_THAT(plain, testing::MatchesRegex("#[78][0-9A-F]00[78][0-9A-F]"))
      << "half red, half the blue behind";
  EXPECT_THAT(Seen(0, 0), testing::MatchesRegex("#..[89A-F]...")) << "the green print";
  EXPECT_EQ(Seen(2.2f, 0), plain);
}

// Each step is drawn before the frame that it shares, which must cover it whole: where the world is drawn,
// and where a popup hides the world.
TEST_F(GlRendererTest, ARehearsalOfEveryStateLeavesNoMarkOnThePicture) {
  Place(square, Vec3(0), {.color = kRed});
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.Add<Canvas>();
  SceneObject& cover = AddScreenWide(canvas, "Cover", kGreen).object();
  const auto pictures = [&] {
    cover.SetActive(false);
    RunFrames(1);
    const Picture world = surface.Capture();
    cover.SetActive(true);
    RunFrames(1);
    return std::pair(world.pixels, surface.Capture().pixels);
  };
  const auto before = pictures();

  Global<RehearsalRequest>().asked = true;
  const std::size_t steps = StateRehearsal(Global<Screen>().size).steps().size();
  for (std::size_t frame = 0; frame <= steps; frame += 2) EXPECT_EQ(pictures(), before) << frame;
}

// The backdrop is drawn on the frame that changes it, kept on the next and painted from that picture until
// it changes again; a picture kept too long would show it as it was. It lies under all else, wherever it
// stands.
TEST_F(GlRendererTest, TheBackdropLiesUnderAllElseAndItsPictureFollowsEachChange) {
  MeshRenderer& backdrop = Place(square, {0, 0, -1}, {.color = kRed});
  backdrop.backdrop = true;
  backdrop.object().SetLocalScale(3);
  Place(SquareMesh(), {0, 0, 1}, {.color = kGreen});
  EXPECT_EQ(Seen(0, 0), "#00FF00");
  EXPECT_EQ(Seen(1.2f, 0), "#FF0000");

  const std::tuple<const char*, std::function<void()>, Vec2, const char*> changes[] = {
      {"moved",
       [&] {
         backdrop.object().SetPosition({-3, -3, -1});
       },
       Vec2(-3), "#FF0000"},
      {"left where it was", [] {}, Vec2(1.2f, 0), "#0000FF"},
      {"coloured", [&] { backdrop.materials[0]->color = kGreen; }, Vec2(-3), "#00FF00"},
      {"on another background", [] { Camera::main->background = Share({.color = kRed}); }, Vec2(3),
       "#FF0000"},
      {"on a wider screen",
       [] {
         Global<Screen>().size = {300, 200};
       },
       Vec2(-3), "#00FF00"},
      {"hidden", [&] { backdrop.SetEnabled(false); }, Vec2(-3), "#FF0000"}};
  for (const auto& [name, change, point, color] : changes) {
    change();
    for (const char* frame : {"drawn", "kept", "painted"})
      EXPECT_EQ(Seen(point.x, point.y), color) << name << ", " << frame;
  }
}

// Where a shader can resolve the samples, the backdrop's picture is laid beneath them as they are resolved,
// rather than painted among them before the world is drawn; what shows is the same, on the frame that draws
// the backdrop, on the one that keeps it and on those that paint it.
TEST_F(GlRendererTest, ResolvingBeneathTheSamplesShowsWhatPaintingAmongThemShows) {
  surface.Capture();
  if (!SampledTarget(GL_RGBA8).readable()) GTEST_SKIP() << "the driver offers no readable samples";
  OffscreenSurface blitted(SeparateStages::Pairing::IfOffered, SampledTarget::Storage::Renderbuffer);
  MeshRenderer& backdrop = Place(square, {0, 0, -1}, {.color = kRed});
  backdrop.backdrop = true;
  backdrop.object().SetLocalScale(3);
  Place(SquareMesh(), {1, 1, 0}, {.color = kGreen}).object().SetRotation(Euler(0, 0, 30));
  Place(SquareMesh(), {-2, -2, 1}, {.color = Rgb(0xFFD040).WithAlpha(0.5f)}).object().SetLocalScale(2);
  Place(SquareMesh(), {2, -2, 1}, {.shading = Material::Shading::Glass, .color = kWhite.WithAlpha(0.4f)});

  for (const char* frame : {"drawn", "kept", "painted"}) {
    const Picture beneath = surface.Capture();
    const Picture among = blitted.Capture();
    ASSERT_EQ(beneath.pixels.size(), among.pixels.size());
    int differ = 0;
    for (std::size_t byte = 0; byte < beneath.pixels.size(); ++byte)
      differ += std::abs(beneath.pixels[byte] - among.pixels[byte]) > 1;
    EXPECT_EQ(differ, 0) << frame;
  }
}

TEST_F(GlRendererTest, SkipsAnUnchangedFrameUnlessToldOtherwise) {
  surface.Capture();
  GLint framebuffer = 0;  // the surface's own, which a capture leaves bound
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  SampledTarget sampled{GL_RGBA8};
  GlRenderer renderer;
  const auto render = [&](Redraw redraw) { return renderer.Render(sampled, framebuffer, redraw); };
  EXPECT_TRUE(render(Redraw::IfChanged));
  EXPECT_FALSE(render(Redraw::IfChanged));
  EXPECT_TRUE(render(Redraw::Always));
}

// A page of glyphs changes a few rows at a time, and may change several times between two draws.
TEST_F(GlRendererTest, LoadsTheRowsChangedSinceTheLastDrawAndOnlyThose) {
  Texture ink;
  MakeCoveragePage(ink, {2, 4}, 0);
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.Add<Canvas>().referenceSize = Vec2(200);
  SceneObject& label = canvas.AddChild("Label");
  label.Add<RectTransform>(Vec2(200));
  label.Add<Image>(Sprite(), kGreen).texture = ink;
  // Each row of the texture covers a quarter of the screen, the top one first.
  const auto rows = [this] {
    const Picture picture = surface.Capture();
    std::string seen;
    for (int y = 25; y < 200; y += 50)
      seen += picture.pixels.at(4 * (y * picture.size.x + 100) + 1) > 128 ? 'x' : '.';
    return seen;
  };
  const auto mark = [&ink](int row) {
    std::fill_n(ink.pixels.begin() + 2 * row, 2, 0xFF);
    ink.rowVersions[row] = ++ink.version;
  };
  EXPECT_EQ(rows(), "....");
  mark(1);
  mark(3);
  EXPECT_EQ(rows(), ".x.x");
  mark(0);
  ink.pixels[2 * 2] = 0xFF;  // not told, so not loaded
  EXPECT_EQ(rows(), "xx.x");
  ink.rowVersions.clear();
  ++ink.version;
  EXPECT_EQ(rows(), "xxxx") << "whole again";
}

// A page that is asked for ahead is unpacked off the frame's thread, loaded by a frame that finds it ready,
// and not unpacked again: not when it is drawn, nor when the next level asks for it again.
class PreparedTextureTest : public GlRendererTest {
 protected:
  PreparedTextureTest() {
    page.size = {1, 1};
    page.fetch = [this] {
      fetchedOn = std::this_thread::get_id();
      ++fetches;
      gate.wait();
      return std::vector<std::uint8_t>{0, 0xFF, 0, 0xFF};
    };
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>().referenceSize = Vec2(200);
    label = &canvas.AddChild("Label");
    label->Add<RectTransform>(Vec2(200));
    label->Add<Image>(Sprite(), kWhite).texture = page;
    label->SetActive(false);
  }

  Texture page;
  std::promise<void> opened;
  std::shared_future<void> gate = opened.get_future().share();
  std::atomic<int> fetches = 0;
  std::thread::id fetchedOn;
  SceneObject* label = nullptr;
};

TEST_F(PreparedTextureTest, IsUnpackedOffTheFrameAndOnlyOnce) {
  opened.set_value();
  Global<TexturesToPrepare>().Add(page);
  for (int frame = 0; frame < 100 && !Global<TexturesToPrepare>().waiting.empty(); ++frame) surface.Capture();
  for (int frame = 0; frame < 100 && fetches == 0; ++frame)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  surface.Capture();  // finds it ready
  EXPECT_EQ(fetches, 1);
  EXPECT_NE(fetchedOn, std::this_thread::get_id());

  label->SetActive(true);
  EXPECT_EQ(Seen(0, 0), "#00FF00");
  Global<TexturesToPrepare>().Add(page);
  surface.Capture();
  surface.Capture();
  EXPECT_EQ(fetches, 1) << "unpacked again";
}

TEST_F(PreparedTextureTest, AFrameThatDrawsItWaitsForItsPixelsOnTheirWay) {
  Global<TexturesToPrepare>().Add(page);
  surface.Capture();  // sets the unpacking off, which waits at the gate
  label->SetActive(true);
  opened.set_value();
  EXPECT_EQ(Seen(0, 0), "#00FF00");
  EXPECT_EQ(fetches, 1) << "unpacked again by the frame";
}

// As a page does for a new screen size. A frame that waited would stall until the unpacking ended.
TEST_F(PreparedTextureTest, NoFrameWaitsForATextureThatHasGone) {
  auto gone = std::make_unique<Texture>();
  gone->size = {1, 1};
  gone->fetch = page.fetch;  // waits at the gate
  Global<TexturesToPrepare>().Add(*gone);
  surface.Capture();  // sets the unpacking off
  gone.reset();
  Place(SquareMesh(), Vec3(0), {.color = kRed});  // plain, with no print of its own to wait for

  std::promise<void> captured;
  std::atomic<bool> openedLate = false;
  const std::jthread opener([&, done = captured.get_future()] {
    openedLate = done.wait_for(std::chrono::seconds(10)) == std::future_status::timeout;
    opened.set_value();
  });
  surface.Capture();
  captured.set_value();
  EXPECT_FALSE(openedLate) << "the frame waited for it";
}

}  // namespace
}  // namespace tuppence
