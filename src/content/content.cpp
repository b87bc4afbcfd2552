#include "content/content.h"

#include "content/board/board_content.h"
#include "content/sdk/sdk_content.h"
#include "content/ui/widget_templates.h"
#include "engine/scene/scenes.h"
#include "sdk/setup.h"

namespace tuppence {

void RegisterContent(const ContentOptions& options) {
  RegisterSdk(options.remoteConfig);
  mosk::StartSdk();
  RegisterBoardContent();

  RegisterWidgetTemplates();

  // Scenes are also loaded by number, so their order matters.
  Scenes::Register(kLoaderScene, [] { Scenes::Load(kGameScene); });
  Scenes::Register(kGameScene, [] {});
}

}  // namespace tuppence
