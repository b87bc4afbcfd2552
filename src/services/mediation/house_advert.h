#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tuppence::services {

// The screen of a house advert of any format. Its template binds its buttons to Click and Close, and may
// leave any of the handles empty.
class HouseAdvert : public Component {
 public:
  Event<> Clicked;
  Event<bool> Closed;  // whether it was watched to its end

  float seconds = 0;  // that it takes to watch
  Handle<Image> background;
  Handle<Text> countdown;
  Handle<Image> progress;
  Handle<SceneObject> whileWatching;
  Handle<SceneObject> whenWatched;

  void Click() { Clicked.Raise(); }
  void Close();

  void Awake() override;

 private:
  Routine CountDown();

  bool watched_ = false;
};

}  // namespace tuppence::services
