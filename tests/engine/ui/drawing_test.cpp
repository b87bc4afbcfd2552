#include <webp/encode.h>
#include <webp/mux.h>

#include "engine/io/files.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/video_player.h"
#include "support/interface_test.h"
#include "support/temp_dir.h"

namespace tuppence {
namespace {

class DrawingTest : public InterfaceTest {
 protected:
  DrawingTest() { Resize(kReferenceSize); }

  static QuadBatch Draw() {
    QuadBatch batch;
    DrawScreenCanvases(batch);
    return batch;
  }

  static float DrawnArea() {
    float area = 0;
    for (const Quad& quad : Draw()) {
      const auto& [a, b, c, d] = quad.corners;
      area += glm::length(glm::cross(c - a, d - b)) / 2;
    }
    return area;
  }
};

TEST_F(DrawingTest, EveryKindOfImageCoversJustItsShare) {
  using enum Image::Type;
  const struct {
    const char* sprite;
    Image::Type type;
    Vec2 size;
    float area;
  } cases[] = {
      {"ui/panel", Simple, {400, 300}, 120000},
      {"ui/panel", Simple, {40, 30}, 1200},  // smaller than its borders
      {"ui/circle", Tiled, {400, 300}, 120000},
      {"ui/circle", HorizontalFill, {400, 100}, 15000},
      {"ui/bar_fill", HorizontalFill, {400, 100}, 15000},
      {"ui/circle", RadialFill, {200, 200}, 15000},
  };
  auto& image = AddPiece<Image>(root, "Image", {});
  image.fillAmount = 0.375f;
  image.tileOffset = {0.3f, -7.6f};
  for (const auto& [sprite, type, size, area] : cases) {
    image.sprite = Sprite(sprite);
    image.type = type;
    image.rectTransform().SetSizeDelta(size);
    EXPECT_NEAR(DrawnArea(), area, 1) << sprite;
  }
}

TEST_F(DrawingTest, MasksCutTurnedPicturesAndNest) {
  SceneObject& mask = AddPiece<RectMask>(root, "Mask", Vec2(100)).object();
  SceneObject& inner = AddPiece<RectMask>(mask, "Inner", Vec2(1000)).object();
  AddPiece<Image>(inner, "Square", Vec2(100)).object().SetLocalRotation(Euler(0, 0, 45));
  EXPECT_NEAR(DrawnArea(), 8284, 1);  // a regular octagon

  RectTransform::Of(inner).SetSizeDelta(Vec2(100)).SetAnchoredPosition({150, 0});
  inner.children()[0]->SetLocalScale(10);
  EXPECT_EQ(DrawnArea(), 0);
}

TEST_F(DrawingTest, FadingSinkingAndGreyingReachTheChildrenOnly) {
  auto& button = AddPiece<Button>(root, "Button", Vec2(200));
  AddPiece<Image>(button.object(), "Icon", Vec2(100));
  const float atRest = DrawnArea();
  Press({});
  EXPECT_LT(DrawnArea(), atRest * 0.95f);
  Release();
  RunFor(0.5);
  EXPECT_EQ(DrawnArea(), atRest);

  AddPiece<Image>(root, "Neighbour", Vec2(100));
  button.interactable = false;
  button.object().Add<CanvasGroup>().alpha = 0.5f;
  const QuadBatch batch = Draw();
  ASSERT_EQ(batch.size(), 2u);
  EXPECT_TRUE(batch[0].grey && batch[0].color.a == 0.5f);
  EXPECT_TRUE(!batch[1].grey && batch[1].color.a == 1);
}

// Red, green and blue, for 0.1 s each.
std::string EncodeClip() {
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(2, 2, nullptr);
  for (int i = 0; i < 3; ++i) {
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = picture.height = picture.argb_stride = 2;
    std::vector<std::uint32_t> pixels(4, 0xFF000000 | 0xFF0000 >> 8 * i);
    picture.argb = pixels.data();
    WebPAnimEncoderAdd(encoder, &picture, 100 * i, nullptr);
  }
  WebPAnimEncoderAdd(encoder, nullptr, 300, nullptr);
  WebPData data{};
  WebPAnimEncoderAssemble(encoder, &data);
  std::string clip(reinterpret_cast<const char*>(data.bytes), data.size);
  WebPDataClear(&data);
  WebPAnimEncoderDelete(encoder);
  return clip;
}

TEST_F(DrawingTest, AVideoLoopsInStepWithTheClockAndABrokenOneShowsNothing) {
  const TempDir folder;
  auto& video = AddPiece<VideoPlayer>(root, "Video", Vec2(100));
  video.clip = folder.path() / "clip.webp";
  WriteFileAtomically(video.clip, EncodeClip());
  video.Play();
  for (const auto& [seconds, channel] : {std::pair(0.05, 0), {0.1, 1}, {0.1, 2}, {0.1, 0}, {3.1, 1}}) {
    RunFor(seconds);
    EXPECT_EQ(video.frame()->pixels[channel], 255) << seconds;
  }

  WriteFileAtomically(video.clip, "RIFF but no more");
  video.Play();
  EXPECT_THAT(Draw(), testing::IsEmpty());
}

}  // namespace
}  // namespace tuppence
