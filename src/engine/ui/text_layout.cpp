#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/global.h"
#include "engine/ui/font.h"

namespace tuppence {
namespace {

constexpr float kLineHeight = 1.22f;
constexpr float kShrinkStep = 0.96f;

// Lengths are in ems. One serves every text in turn.
class Paragraphs {
 public:
  struct Line {
    std::size_t first;
    std::size_t end;
  };

  void Read(std::string_view text, const TextStyle& style) {
    ReadLetters(text, style.richText, letters);
    margin_ = style.outline;
    offsets_.assign(1, 0);
    for (const Letter& letter : letters) {
      const float advance = Global<Font>().Advance(letter.character) + (letter.bold ? 2 * kBoldGrowth : 0);
      offsets_.push_back(offsets_.back() + advance);
    }
  }

  // At line feeds, and at the last space that keeps a line within `width`. A word is never split.
  void Break(float width) {
    lines.clear();
    std::size_t first = 0;
    std::size_t space = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      if (letters[i].character == '\n') {
        lines.push_back({std::exchange(first, i + 1), i});
      } else if (letters[i].character == ' ') {
        space = i;
      } else if (space > first && Width({first, i + 1}) > width) {
        lines.push_back({std::exchange(first, space + 1), space});
      }
    }
    lines.push_back({first, letters.size()});
  }

  float PenAt(Line line, std::size_t letter) const {
    return margin_ + offsets_[letter] - offsets_[line.first];
  }
  float Width(Line line) const { return PenAt(line, line.end) + margin_; }

  Vec2 extent() const {
    float widest = 0;
    for (const Line line : lines) widest = std::max(widest, Width(line));
    return {widest, kLineHeight * static_cast<float>(lines.size())};
  }

  std::vector<Letter> letters;
  std::vector<Line> lines;

 private:
  float margin_ = 0;
  std::vector<float> offsets_;
};

// Leaves the paragraphs broken for the size that it returns.
float FitSize(Paragraphs& paragraphs, const TextStyle& style, Vec2 room) {
  for (float size = style.size;; size *= kShrinkStep) {
    paragraphs.Break(style.wraps ? room.x / size : std::numeric_limits<float>::max());
    const Vec2 fit = room / glm::max(paragraphs.extent(), Vec2(1e-3f));
    const float fitting = std::min({size, fit.x, fit.y});
    // A smaller size may break into fewer lines, and so fit better than these lines scaled down.
    if (!style.wraps || fitting >= size * kShrinkStep) return fitting;
  }
}

}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, Rect area, TextLayout& layout) {
  layout = {.letters = std::move(layout.letters)};
  layout.letters.clear();
  if (area.size().x <= 0 || area.size().y <= 0 || style.size <= 0) return;
  Paragraphs& paragraphs = Global<Paragraphs>();
  paragraphs.Read(text, style);
  const float size = FitSize(paragraphs, style, area.size());

  // Capitals stand in the middle of their line, which is where the eye expects a label.
  const float top = area.max.y - (area.size().y - paragraphs.extent().y * size) * (1 - style.alignment.y);
  float baseline = top - (kLineHeight + Global<Font>().capHeight()) / 2 * size;

  layout.size = size;
  for (const Paragraphs::Line line : paragraphs.lines) {
    const float left = area.min.x + (area.size().x - paragraphs.Width(line) * size) * style.alignment.x;
    const auto pen = [&](std::size_t i) { return Vec2(left + paragraphs.PenAt(line, i) * size, baseline); };
    for (std::size_t i = line.first; i < line.end; ++i)
      layout.letters.push_back({paragraphs.letters[i], pen(i)});
    layout.end = pen(line.end);
    baseline -= kLineHeight * size;
  }
}

}  // namespace tuppence
