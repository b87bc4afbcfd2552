#pragma once

#include "game/foundation/sounds.h"
#include "game/widgets/popup.h"

namespace tuppence {

// The editor's popups keep the board paused until they are gone, so that only one is ever open.
class EditorPopup : public Popup {
 public:
  virtual void hideClass() {
    Sounds::Play(SoundType::Button);
    Close({.pausesUntilGone = true});
  }

 protected:
  void Appear(bool inertUntilOpen) {
    Sounds::Play(SoundType::Button);
    Open({.fromScale = 0.9f, .inertUntilOpen = inertUntilOpen});
  }
};

}  // namespace tuppence
