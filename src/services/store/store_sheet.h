#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace tuppence::services {

// The local store's question: confirm or cancel. Its template binds its two buttons.
class StoreSheet final : public Component {
 public:
  static constexpr const char* kTemplate = "StoreSheet";

  void Confirm() { Answer(true); }
  void Cancel() { Answer(false); }

  Event<bool> Answered;
  Handle<Text> productText;
  Handle<Text> priceText;

 private:
  void Answer(bool confirmed) {
    if (object().isDoomed()) return;
    Destroy(object());
    Answered.Raise(confirmed);
  }
};

}  // namespace tuppence::services
