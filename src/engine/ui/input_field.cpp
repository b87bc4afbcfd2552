/*
 * Edits one line of UTF-8 text for the one field that holds the shared focus. Update feeds typed
 * text and then pressed keys to that field, and both change the text through Replace, which moves
 * the caret, refreshes the label and raises Changed. The caret is a byte offset kept at the start
 * of a character or the end of the text. While everything is selected it stands at the end, which
 * Draw relies on to span the selection.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer.h"

namespace tuppence {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.3f;
// From the pen, in ems.
constexpr Rect kCaret{{-0.035f, -0.16f}, {0.035f, 0.9f}};

}  // namespace

void InputField::SetText(std::string_view text) { Replace(0, text_.size(), text); }

void InputField::Focus() {
  focused_ = this;
  caret_ = text_.size();
  allSelected_ = !text_.empty();
  lastTouched_ = Time::realTime();
}

// A second press puts the caret at the nearest gap between letters.
void InputField::OnPress(Vec2 point) {
  // Read before Focus, which would make it true for a first press too.
  const bool hadFocus = isFocused();
  Focus();
  if (!hadFocus) return;
  allSelected_ = false;
  // Focus has left the caret at the end, and it walks back from there. With gaps at 0, 10 and 20,
  // a press at 12 is left of 15 but not of 5, so it stops at 10.
  const float x = object().InverseTransformPoint({point, 0}).x;
  while (caret_ > 0 && x < (PenAt(caret_).x + PenAt(Step(caret_, -1)).x) / 2) caret_ = Step(caret_, -1);
}

void InputField::Update() {
  if (!isFocused()) return;
  const bool pressedElsewhere =
      Input::pointerWentDown() && FindPressTarget(Input::pointerPosition()) != &object();
  if (responds()) {
    Type(Input::typedText());
    for (const std::string& key : Input::pressedKeys()) PressKey(key);
  }
  // Asked again, since a handler raised by the keys may have given another field the focus, which
  // must not be cleared.
  if (isFocused() && (pressedElsewhere || !responds())) focused_ = nullptr;
}

void InputField::Type(std::string_view typed) {
  std::string accepted(typed);
  std::erase_if(accepted, [this](char byte) {
    // Bytes of multi-byte characters are negative where char is signed, and without the cast would
    // be dropped as control characters.
    if (static_cast<unsigned char>(byte) < ' ') return true;
    return !allowedCharacters.empty() && allowedCharacters.find(byte) == std::string::npos;
  });
  // Input that does not fit is refused whole, so no character is cut in half.
  if (accepted.empty() || (allSelected_ ? 0 : text_.size()) + accepted.size() > byteLimit) return;
  Replace(caret_, caret_, accepted);
}

void InputField::PressKey(std::string_view key) {
  const auto moveTo = [this](std::size_t place) {
    caret_ = place;
    allSelected_ = false;
    lastTouched_ = Time::realTime();
  };
  if (key == "backspace") Replace(Step(caret_, -1), caret_, "");
  if (key == "delete") Replace(caret_, Step(caret_, 1), "");
  if (key == "left") moveTo(allSelected_ ? 0 : Step(caret_, -1));
  if (key == "right") moveTo(Step(caret_, 1));
  if (key == "home") moveTo(0);
  if (key == "end") moveTo(text_.size());
  // Focus goes before the event is raised, so a handler of Submitted can take it back.
  if (key == "return" || key == "escape") focused_ = nullptr;
  if (key == "return") Submitted.Raise();
}

// Any edit takes the place of a selection.
void InputField::Replace(std::size_t from, std::size_t to, std::string_view with) {
  // The flag is cleared before the call, or it would recurse without end.
  if (std::exchange(allSelected_, false)) return Replace(0, text_.size(), with);
  caret_ = from + with.size();
  lastTouched_ = Time::realTime();
  if (text_.compare(from, to - from, with) == 0) return;
  text_.replace(from, to - from, with);
  Show();
  Changed.Raise();
}

// By one whole character.
std::size_t InputField::Step(std::size_t place, int direction) const {
  const std::size_t limit = direction < 0 ? 0 : text_.size();
  // In "éa", a step left from byte 2 lands on 1, a continuation byte, and goes on to 0.
  if (place != limit) place += direction;
  while (place != limit && IsUtf8Continuation(text_[place])) place += direction;
  return place;
}

Vec2 InputField::PenAt(std::size_t place) const {
  const TextLayout& layout = label->layout();
  // The layout counts letters, not bytes: in "éa", byte 2 is letter 1.
  const std::size_t letter = place - std::count_if(text_.begin(), text_.begin() + place, IsUtf8Continuation);
  return Vec2(label->object().localPosition()) +
         (letter < layout.letters.size() ? layout.letters[letter].pen : layout.end);
}

void InputField::Show() const {
  if (placeholder) placeholder->SetActive(text_.empty());
  if (!label) return;
  // Markup in the text would otherwise upset the match of letters to characters that PenAt needs.
  label->style.richText = false;
  label->SetText(text_);
}

void InputField::Draw(Painter& painter) const {
  if (!isFocused()) return;
  if (!allSelected_ && std::fmod(Time::realTime() - lastTouched_, kBlinkSeconds) > kBlinkSeconds / 2) return;
  const float em = label->layout().size;
  const Rect area{PenAt(allSelected_ ? 0 : caret_) + kCaret.min * em, PenAt(caret_) + kCaret.max * em};
  painter.AddRect(area, {}, caretColor.WithAlpha(allSelected_ ? kSelectionAlpha : 1), nullptr);
}

}  // namespace tuppence
