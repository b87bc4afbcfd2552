#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/tracked.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_element.h"

namespace tuppence {

struct PopupOpening {
  float fromScale = 0;               // 1: it is there at once
  bool inertUntilOpen = false;       // its controls wait for the panel to finish growing
  std::optional<float> fadeSeconds;  // of the backdrop; otherwise it keeps pace with the panel
};

struct PopupClosing {
  bool pausesUntilGone = false;  // otherwise play goes on as soon as the panel starts to shrink
  float linger = 0;              // seconds between the panel's end and the popup's
};

// The base of every popup. From Open to Close it holds play paused; which sounds it makes is its own affair.
class Popup : public Component, public Tracked<Popup> {
 public:
  static constexpr float kScaleSeconds = 0.3f;

  // The names of the popups that are still on screen, the oldest first.
  static std::vector<std::string> OpenNames();

  // From here on the controls of the popup do nothing.
  bool isHiding() const { return hiding_; }
  // It is on its way out, and will go by itself.
  bool isClosing() const { return closing_; }
  // Another popup is drawn in front of it.
  bool isCovered() const;

  Handle<SceneObject> insideBgr;  // the panel
  Handle<CanvasGroup> backdrop;   // optional: fades in and out with the panel

 protected:
  // From the template of that name, which is the name of the class.
  template <class T>
  static T& Create(std::string_view name) {
    return Instantiate<T>(Resources::Load(name));
  }

  void Open(PopupOpening opening = {});
  // Opens once no other popup is on screen, so that one which the player has opened stays in front, to be
  // used and closed. Until then this one is neither drawn nor within reach. `then` comes with the opening.
  void OpenInTurn(std::function<void()> then);
  // Shrinks the panel and destroys the popup. Only the first call counts.
  void Close(PopupClosing closing = {});

  // For a popup with things to finish before it closes: these two come earlier than Close would bring them.
  void BeginHiding();
  Tween ShrinkPanel();
  // Shrinks the panel and then clears the backdrop, to show something flying to the screen behind.
  void StepAside();

 private:
  bool isAnotherShown() const;
  Routine AwaitTurn(std::function<void()> then);
  void SetInteractable(bool interactable);
  void FadeBackdrop(float alpha, float seconds);
  Routine DestroyAfter(float seconds);

  std::uint64_t openingNumber_ = 0;
  bool hiding_ = false;
  bool closing_ = false;
};

}  // namespace tuppence
