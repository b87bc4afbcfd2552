#include "content/content.h"

#include "engine/scene/scenes.h"

namespace tuppence {

void RegisterContent([[maybe_unused]] const ContentOptions& options) {
  // Scenes are also loaded by number, so their order matters.
  Scenes::Register(kLoaderScene, [] { Scenes::Load(kGameScene); });
  Scenes::Register(kGameScene, [] {});
}

}  // namespace tuppence
