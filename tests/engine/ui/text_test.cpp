/*
 * Follows text from markup to pixels: tagged UTF-8 becomes letters, letters are laid out in a box,
 * and their glyphs are rasterised into atlas pages and drawn as quads. The fixture draws through
 * the global GlyphAtlas, which may run its callback twice: once to meet missing glyphs and once to
 * draw with them. Tests that need a cold cache provide a new GlyphAtlas first, since glyphs stay
 * cached from one draw to the next. Others compare batches, pages or handles from before and after
 * a change.
 */
#include "engine/ui/text.h"

#include <set>

#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"
#include "support/interface_test.h"

namespace tuppence {
namespace {

std::vector<Letter> RichLetters(std::string_view text) {
  std::vector<Letter> letters;
  ReadLetters(text, true, letters);
  return letters;
}

class TextTest : public InterfaceTest {
 protected:
  // As a frame draws: new glyphs are gathered and rasterised together.
  static QuadBatch Draw() {
    QuadBatch batch;
    Global<GlyphAtlas>().Draw([&] {
      // The callback can run twice in one Draw, so it starts from an empty batch; otherwise the
      // quads of the first pass would be counted again.
      batch.clear();
      DrawScreenCanvases(batch);
    });
    return batch;
  }

  std::size_t LineCount() const {
    // Letters on one line share the same pen.y, so the number of distinct values is the number of
    // lines. Text without letters gives 0.
    std::set<float> baselines;
    for (const auto& placed : text.layout().letters) baselines.insert(placed.pen.y);
    return baselines.size();
  }

  // Built after the base class, which supplies root. The fractional position means that glyphs
  // have to be moved to reach whole pixels.
  Text& text = AddPiece<Text>(root, "Text", {400, 200}, {0.3f, 0.7f}, "Level 22");
};

std::u32string Characters(std::string_view text) {
  std::u32string characters;
  for (const Letter& letter : RichLetters(text)) characters += letter.character;
  return characters;
}

TEST(TextMarkupTest, ReadsTagsAndSurvivesBadInput) {
  // Closing tags with nothing to close vanish, while a lone "<", an unsupported tag, an unreadable
  // colour and an unfinished tag stay as plain characters.
  EXPECT_EQ(Characters("</b></color>1 < 2 <i> <color=nonsense> <b"), U"1 < 2 <i> <color=nonsense> <b");
  // A stray continuation byte gives one U+FFFD. So does the cut-off sequence E2 82 at the end: one
  // for the sequence, not one for each byte.
  EXPECT_EQ(Characters("€é\x80x\xE2\x82"), U"€é\uFFFDx\uFFFD");

  // Colours nest: "b" is blue, and closing that tag brings red back for "c". "d" follows the outer
  // closing tag and has no colour of its own.
  const auto letters = RichLetters("<color=#FF0000>a<b><color=#0000FF>b</color></b>c</color>d");
  ASSERT_EQ(letters.size(), 4u);
  EXPECT_TRUE(letters[1].bold && letters[1].color == Rgb(0x0000FF));
  EXPECT_TRUE(!letters[2].bold && letters[2].color == Rgb(0xFF0000));
  EXPECT_FALSE(letters[3].color);
}

TEST_F(TextTest, WrapsAtSpacesAndShrinksToStayInside) {
  // Lines are counted after shrinking. The long German word has no space to wrap at, so it must
  // shrink even with wrapping on, and five forced lines are too tall for the box at the full size.
  const struct {
    const char* text;
    bool wraps;
    std::size_t lines;
    bool shrinks;
  } cases[] = {
      {"Keep playing for a while", true, 2, false},
      {"Keep playing for a while", false, 1, true},
      {"One\nTwo\nThree\nFour\nFive", false, 5, true},
      {"Donaudampfschifffahrtsgesellschaft", true, 1, true},
  };
  // The box reaches 200 by 100 units from its centre. Four more units on each side take in its
  // offset of 0.3 and 0.7 and leave room for rounding to pixels.
  const Rect inside{canvas.CanvasToScreen({-204, -104}), canvas.CanvasToScreen({204, 104})};
  for (const auto& [words, wraps, lines, shrinks] : cases) {
    SCOPED_TRACE(words);
    text.SetText(words);
    text.style.wraps = wraps;
    EXPECT_EQ(LineCount(), lines);
    // style.size is what was asked for and layout().size is what was used, so a smaller layout
    // size means that the text shrank.
    EXPECT_EQ(text.layout().size < text.style.size, shrinks);
    // Corners 0 and 2 are diagonally opposite, so having both inside puts the whole upright quad
    // inside.
    for (const Quad& quad : Draw())
      EXPECT_TRUE(inside.Contains(quad.corners[0]) && inside.Contains(quad.corners[2]));
  }
}

TEST_F(TextTest, GlyphsLandOnWholePixelsAtAnyWindowSize) {
  for (const Vec2i size : {Vec2i(333, 777), Vec2i(1441, 3000)}) {
    Resize(size);
    for (const Quad& quad : Draw()) {
      // The span in uv times the texture size is the glyph's size in texels. It must equal the
      // size on screen, so that one texel covers one pixel and nothing is resampled.
      const Vec2 texels = glm::abs(quad.uvs[2] - quad.uvs[0]) * Vec2(quad.texture->size);
      // The corner is compared with its own rounded value, which tests for whole pixels without
      // fixing where the glyph must land.
      const Vec2 corner = glm::round(quad.corners[0]);
      EXPECT_THAT(quad.corners[0], IsAt(corner.x, corner.y));
      EXPECT_THAT(quad.corners[2] - quad.corners[0], IsAt(texels.x, texels.y));
    }
  }
}

TEST_F(TextTest, ABatchRasterisesAsOneCallForEachGlyph) {
  const Font::Request table[] = {
      {U'A', 24, 0},      {U'g', 24, 2.5f},     {U' ', 24, 0}, {U' ', 24, 3},  // blank, even when grown
      {U'\uE0FF', 30, 0},                                                      // not in the font
      {U'W', 400, 12},    {U'€', 9.5f, 0.625f}, {U'é', 60, 1}, {U'.', 3, 0.5f}, {U'1', 0.5f, 0},
  };
  // Enough of them for every worker to take a share.
  std::vector<Font::Request> requests;
  // Ten requests repeated 40 times make 400. Repeats are kept, and the results must come back in
  // the order of the requests.
  for (int i = 0; i < 40; ++i) requests.insert(requests.end(), std::begin(table), std::end(table));

  const Font& font = Global<Font>();
  const std::vector<Font::Bitmap> batch = font.Rasterise(requests);
  ASSERT_EQ(batch.size(), requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const auto& [character, size, grow] = requests[i];
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << std::uint32_t{character} << " " << size << " "
                                    << grow);
    // The call for a single glyph is the reference, so sharing the work out must not change a
    // bitmap.
    EXPECT_TRUE(batch[i] == font.Rasterise(character, size, grow));
  }
  EXPECT_TRUE(batch[2].coverage.empty() && batch[3].coverage.empty());
  // The "g" and the "W" must have pixels; otherwise the comparison above could pass on empty
  // bitmaps alone.
  EXPECT_FALSE(batch[1].coverage.empty() || batch[5].coverage.empty());
}

TEST_F(TextTest, AFrameThatMeetsNewGlyphsDrawsWhatOneByOneWould) {
  text.SetText("Level <b>22</b> €1,500");
  text.style.drop = 0.05f;
  AddPiece<Text>(root, "Small", {300, 40}, {0, -200}, "<color=#FF0000>Needs</color> Welcome Gift")
      .style.size = 20;

  // Each glyph rasterised as it is first met.
  const auto pages = [](const QuadBatch& batch) {
    // Copies the pixels, starting a new entry when they differ from those of the quad before. The
    // copies stay valid once the atlas that owned the textures is replaced.
    std::vector<std::vector<std::uint8_t>> pixels;
    for (const Quad& quad : batch) {
      if (pixels.empty() || pixels.back() != quad.texture->pixels) pixels.push_back(quad.texture->pixels);
    }
    return pixels;
  };
  // The two batches come from different atlases, so their texture handles differ. Clearing them in
  // a copy leaves positions, uvs and the rest to compare.
  const auto untextured = [](QuadBatch batch) {
    for (Quad& quad : batch) quad.texture = {};
    return batch;
  };
  QuadBatch oneByOne;
  DrawScreenCanvases(oneByOne);
  const auto oneByOnePages = pages(oneByOne);

  // With a new atlas every glyph is missing again, so the gathered path does the same work as the
  // direct draw above.
  Provide(std::make_unique<GlyphAtlas>());
  int draws = 0;
  QuadBatch batch;
  const auto draw = [&] {
    ++draws;
    batch.clear();
    DrawScreenCanvases(batch);
  };
  Global<GlyphAtlas>().Draw(draw);
  // The first pass meets the missing glyphs, and the second draws once they have been rasterised.
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(untextured(batch), untextured(oneByOne));
  EXPECT_TRUE(pages(batch) == oneByOnePages);

  const QuadBatch first = batch;
  draws = 0;
  Global<GlyphAtlas>().Draw(draw);
  EXPECT_EQ(draws, 1) << "nothing new to rasterise";
  EXPECT_EQ(batch, first);
}

// A popup grows from nothing, so its text can hardly be read in the first frames that meet it.
TEST_F(TextTest, NewTextOnItsWayInWaitsWholeForItsShareOfTheRasterising) {
  const std::string characters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!?.,;:()+-*/=%@$€£éèàùçñöüäß";
  SceneObject& panel = AddPiece(root, "Panel", {400, 200}).object();
  panel.Add<Entrance>();
  AddPiece<Text>(panel, "Entering", {400, 200}, {}, characters).style.outline = 0.1f;
  // Counts characters, not bytes, since the accented letters and the euro sign take several bytes
  // in UTF-8.
  const std::size_t glyphs = 2 * Characters(characters).size();  // each with its outline
  // More than one frame's share but less than two: the text cannot be finished in the first frame
  // and must be in the second.
  ASSERT_GT(glyphs, GlyphAtlas::kEnteringGlyphsPerFrame);
  ASSERT_LT(glyphs, 2 * GlyphAtlas::kEnteringGlyphsPerFrame);
  text.SetText("Go");
  const std::size_t shown = 4;  // its letters with their outlines

  struct Case {
    float panelScale;
    float canvasScale;  // a layout that draws text small for good does not hold it back
    bool waits;
  };
  for (const auto& [panelScale, canvasScale, waits] :
       {Case{0.25f, 1, true}, {0.6f, 1, false}, {1, 0.25f, false}}) {
    SCOPED_TRACE(testing::Message() << panelScale << " in " << canvasScale);
    // Glyphs left from the case before would be found in the cache, and the text would never have
    // to wait.
    Provide(std::make_unique<GlyphAtlas>());
    panel.SetLocalScale(panelScale);
    root.SetLocalScale(canvasScale);
    EXPECT_EQ(Draw().size(), waits ? shown : glyphs + shown) << "the entering text whole, or not at all";
    EXPECT_EQ(Draw().size(), glyphs + shown);
  }

  // Text beside it that asks for the same glyphs, even after it, has them at once, and so does the entering
  // text.
  Provide(std::make_unique<GlyphAtlas>());
  panel.SetLocalScale(0.25f);
  root.SetLocalScale(1);
  AddPiece<Text>(root, "Beside", {400, 200}, {}, characters).style.outline = 0.1f;
  // Both long texts put down their own quads, hence twice the count, though they ask for the same
  // glyphs.
  EXPECT_EQ(Draw().size(), 2 * glyphs + shown);
}

TEST_F(TextTest, NothingIsRasterisedWithoutAScreenOrForAScaleTween) {
  RunFrames(3);
  // FindGlobal can report that there is no Font, so this shows that three frames without a screen
  // did not create one.
  EXPECT_EQ(FindGlobal<Font>(), nullptr);

  const Handle<Texture> page = Draw().at(0).texture;
  // The version is taken after the first draw has put the glyphs on the page, so a later
  // difference means that the page was written again.
  const int version = page->version;
  for (const float scale : {0.f, 0.1f, 0.6f, 1.1f}) {
    text.object().SetLocalScale(scale);
    Draw();
  }
  EXPECT_EQ(page->version, version);
}

TEST_F(TextTest, AResizedScreenStartsTheGlyphCacheAfresh) {
  const Handle<Texture> page = Draw().at(0).texture;
  Resize({600, 1000});
  // A quad still pointing at a page of the old size would have a dead handle here.
  for (const Quad& quad : Draw()) EXPECT_TRUE(quad.texture);
  EXPECT_FALSE(page) << "the glyphs of the last size are dropped";
  EXPECT_EQ(Global<GlyphAtlas>().pageCount(), 1u);
}

TEST_F(TextTest, TheGlyphCacheStaysBoundedWhileTheWindowIsResized) {
  text.style.size = 200;
  text.rectTransform().SetSizeDelta({1000, 400});
  for (int height = 3000; height < 3600; height += 10) {
    Resize({2400, height});
    for (const Quad& quad : Draw()) ASSERT_TRUE(quad.texture);
    // Checked after each of the 60 sizes, so that a peak in between is caught and not just the
    // final count.
    ASSERT_LE(Global<GlyphAtlas>().pageCount(), GlyphAtlas::kMaxPages + 2);
  }
}

}  // namespace
}  // namespace tuppence
