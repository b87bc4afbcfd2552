#include "content/content.h"

#include "content/board/board_content.h"
#include "content/debug/developer_tools.h"
#include "content/editor/editor_content.h"
#include "content/meta/meta_content.h"
#include "content/sdk/sdk_content.h"
#include "content/shop/shop_content.h"
#include "content/startup/start_screens.h"
#include "content/ui/widget_templates.h"
#include "engine/core/global.h"
#include "engine/scene/scenes.h"
#include "game/levels/level_files.h"
#include "sdk/setup.h"
#include "services/time/time_service.h"

namespace tuppence {
namespace {

// Without a service the device's clock counts the lives, as the README says, so that the game runs with no
// server at all; a player can set it, which a shipped game avoids by giving one.
std::unique_ptr<services::ITimeService> TimeServiceAt(const std::string& url) {
  if (url.empty()) return std::make_unique<services::DeviceTimeService>();
  return std::make_unique<services::WebTimeService>(url);
}

}  // namespace

void RegisterContent(const ContentOptions& options) {
  RegisterSdk(options.remoteConfig);
  if (options.editor) LeaveOutAdvertsAndConsent();
  mosk::StartSdk();
  Provide(TimeServiceAt(options.timeUrl));
  Provide(std::make_unique<LevelFiles>(options.levelsDir));

  RegisterBoardContent();
  RegisterWidgetTemplates();
  RegisterMetaContent();
  RegisterShopContent();
  RegisterStartScreens();
  if (options.debug) RegisterDeveloperTemplates();

  // Scenes are also loaded by number, so their order matters.
  Scenes::Register(kLoaderScene, BuildLoaderScene);
  Scenes::Register(kGameScene, [debug = options.debug] {
    BuildGameScene();
    if (debug) AddDeveloperTools();
  });
  RegisterEditor();
}

}  // namespace tuppence
