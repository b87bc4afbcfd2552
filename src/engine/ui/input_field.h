#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace tuppence {

// One line of editable text. A press gives it the keyboard with all its text selected, so that typing
// replaces it; Return, Escape or a press elsewhere takes the keyboard away.
class InputField final : public Control {
 public:
  void Awake() override { Show(); }
  void Update() override;
  void Draw(Painter& painter) const override;
  void OnPress(Vec2 point) override;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);

  bool isFocused() const { return focused_.get() == this; }
  void Focus();

  Event<> Changed;
  Event<> Submitted;  // by Return

  std::string allowedCharacters;    // what may be typed, in ASCII; empty: anything
  std::size_t byteLimit = 64;       // of what may be typed
  Handle<Text> label;               // a child
  Handle<SceneObject> placeholder;  // optional: active while the text is empty
  Color caretColor = kBlack;

 private:
  void Type(std::string_view typed);
  void PressKey(std::string_view key);
  void Replace(std::size_t from, std::size_t to, std::string_view with);
  std::size_t Step(std::size_t place, int direction) const;
  Vec2 PenAt(std::size_t place) const;
  void Show() const;

  static inline Handle<InputField> focused_;

  std::string text_;
  std::size_t caret_ = 0;  // in bytes
  bool allSelected_ = false;
  double lastTouched_ = 0;
};

}  // namespace tuppence
