/*
 * Draws a small interface into a batch of quads and checks the batch itself, by area, colour,
 * greyness and pixels, so no window is read back. Video tests write their own tiny clips and
 * compare two ways of getting a frame: asking the player for it, which gives the one due now, and
 * drawing, which takes what the decoder has ready. The clock moves only when a test runs it, while
 * the decoder works on in real time beside it.
 */
#include <webp/encode.h>
#include <webp/mux.h>

#include <chrono>
#include <thread>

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
      // Half the cross product of the diagonals is the area of a flat quad, turned or not: a
      // square of 100 gives 20000 / 2. Quads that overlap are counted twice.
      area += glm::length(glm::cross(c - a, d - b)) / 2;
    }
    return area;
  }
};

TEST_F(DrawingTest, EveryKindOfImageCoversJustItsShare) {
  using enum Image::Type;
  // The fills show 0.375 of their rectangle: 40000 * 0.375 = 15000. For the radial one that is 135
  // degrees, three of the eight equal triangles of a square. Simple and tiled images ignore the
  // fill amount and cover everything, whether cut into borders or into tiles.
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
  // An offset that is no whole number of tiles leaves cut tiles at the edges, which must still add
  // up to the full area.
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
  // The mask of 100 cuts four corners off the turned square, each about 429 in area: 10000 - 1716
  // = 8284. The inner mask is too large to cut anything yet.
  EXPECT_NEAR(DrawnArea(), 8284, 1);  // a regular octagon

  RectTransform::Of(inner).SetSizeDelta(Vec2(100)).SetAnchoredPosition({150, 0});
  // The picture now covers both masks, but they span -50 to 50 and 100 to 200 and share nothing.
  // Heeding only one of them would leave something drawn.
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
  // Exact equality: the button returns to its full size, not just close to it.
  EXPECT_EQ(DrawnArea(), atRest);

  AddPiece<Image>(root, "Neighbour", Vec2(100));
  button.interactable = false;
  button.object().Add<CanvasGroup>().alpha = 0.5f;
  const QuadBatch batch = Draw();
  ASSERT_EQ(batch.size(), 2u);
  EXPECT_TRUE(batch[0].grey && batch[0].color.a == 0.5f);
  EXPECT_TRUE(!batch[1].grey && batch[1].color.a == 1);
}

// Each colour (0xRRGGBB) for 0.1 s; by default red, green and blue.
std::string EncodeClip(const std::vector<std::uint32_t>& colours = {0xFF0000, 0x00FF00, 0x0000FF}) {
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(2, 2, nullptr);
  WebPConfig config;
  WebPConfigInit(&config);
  // Lossless, because the tests compare exact channel values.
  config.lossless = 1;
  int milliseconds = 0;
  for (const std::uint32_t colour : colours) {
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    // The stride counts pixels, not bytes.
    picture.width = picture.height = picture.argb_stride = 2;
    std::vector<std::uint32_t> pixels(4, 0xFF000000 | colour);
    // The picture only borrows these pixels, so there is nothing to free through it; the vector
    // has to live until the frame has been added.
    picture.argb = pixels.data();
    WebPAnimEncoderAdd(encoder, &picture, milliseconds, &config);
    milliseconds += 100;
  }
  // An empty frame marks the end and so gives the last colour its 0.1 s.
  WebPAnimEncoderAdd(encoder, nullptr, milliseconds, nullptr);
  WebPData data{};
  WebPAnimEncoderAssemble(encoder, &data);
  // Copies the bytes out before the encoder's buffer is cleared.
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
  // The clip lasts 0.3 s. The last step ends at 3.45 s, which is eleven loops and 0.15 s, so green
  // is due.
  for (const auto& [seconds, channel] : {std::pair(0.05, 0), {0.1, 1}, {0.1, 2}, {0.1, 0}, {3.1, 1}}) {
    RunFor(seconds);
    EXPECT_EQ(video.frame()->pixels[channel], 255) << seconds;
  }

  // The same path with new contents: playing again has to read the file anew and must not go on
  // showing the old frames.
  WriteFileAtomically(video.clip, "RIFF but no more");
  video.Play();
  EXPECT_THAT(Draw(), testing::IsEmpty());
}

TEST_F(DrawingTest, DrawingAVideoNeverWaitsForItsDecoderYetShowsNoFrameBeforeItIsDue) {
  const TempDir folder;
  auto& video = AddPiece<VideoPlayer>(root, "Video", Vec2(100));
  video.clip = folder.path() / "clip.webp";
  std::vector<std::uint32_t> colours;
  for (std::uint32_t red = 0; red < 256; red += 30)
    colours.push_back(red << 16);  // the red of frame i is 30 i
  WriteFileAtomically(video.clip, EncodeClip(colours));
  // The red of the frame drawn, or -1 for none.
  const auto drawn = [] {
    const QuadBatch batch = Draw();
    return batch.empty() ? -1 : int{batch.at(0).texture->pixels[0]};
  };

  video.Play();
  RunFor(0.55);
  // The decoder hears of the clock only as it is asked, so frame 5 cannot be ready yet.
  EXPECT_LT(drawn(), 150);
  // Asking for the frame itself gives the one that is due, and from then on drawing has it too.
  EXPECT_EQ(video.frame()->pixels[0], 150);
  EXPECT_EQ(drawn(), 150);

  // Decoded ahead: frame 6 comes while the clock stands still, and nothing later does.
  RunFor(0.1);
  std::vector<int> seen;
  // Waits up to about five seconds of real time, as nothing here can tell when the decoder is
  // done. The first try does not sleep.
  for (int tries = 0; tries < 5000 && (seen.empty() || seen.back() != 180); ++tries) {
    if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    seen.push_back(drawn());
  }
  // At 0.65 s frame 6 is due, with a red of 180. Until it is ready the old 150 stays; a 210 would
  // be a frame too early, and -1 a gap.
  EXPECT_THAT(seen, testing::Each(testing::AnyOf(150, 180)));
  EXPECT_EQ(seen.back(), 180);
}

TEST_F(DrawingTest, AVideoStopsWhileItDecodesAndABrokenOneIsLoggedOnce) {
  auto& video = AddPiece<VideoPlayer>(root, "Video", Vec2(100));
  video.clip = "clips/extra_buffer.webp";
  video.Play();
  RunFor(2);
  Draw();  // sets the decoder catching up with two seconds of frames
  // Starts over, and then stops, while the decoder may still be busy with the frames asked for
  // above.
  video.Play();
  Draw();
  video.Stop();
  EXPECT_FALSE(video.frame());
  EXPECT_THAT(Draw(), testing::IsEmpty());
  video.Play();
  EXPECT_TRUE(video.frame());

  const TempDir folder;
  video.clip = folder.path() / "broken.webp";
  WriteFileAtomically(video.clip, "RIFF but no more");
  video.Play();
  EXPECT_FALSE(video.frame());
  RunFor(0.5);
  EXPECT_FALSE(video.frame());
  EXPECT_THAT(Draw(), testing::IsEmpty());
  const std::string text = log.text();
  const std::string line = "[VIDEO] Cannot play '" + video.clip + "'.";
  // The first and last places agree only if the line occurs at most once. They also agree when it
  // is missing, hence the second check.
  EXPECT_EQ(text.find(line), text.rfind(line));
  EXPECT_NE(text.find(line), std::string::npos);
}

}  // namespace
}  // namespace tuppence
