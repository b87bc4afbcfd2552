/*
 * Assembles the game scene: level manager, shop, camera, sounds, the level with its board, the HUD
 * and the tutorial. Level is the hub, and its fields are filled step by step because later steps
 * read them. Popups are only registered here as templates, and their builders run when one is
 * made.
 */
#include "content/board/table.h"
#include "content/meta/meta_content.h"
#include "content/shop/shop_content.h"
#include "content/tutorial/tutorial_content.h"
#include "engine/core/global.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_order.h"
#include "game/levels/level_manager.h"
#include "game/meta/hud/main_hud.h"
#include "game/meta/level/level.h"
#include "game/meta/level/server_clock.h"
#include "game/meta/shop/iap_purchase_complete_handler.h"

namespace tuppence {
namespace {

// Entries run in ascending order of level, from 5 to 126; a new one belongs at its place in that
// order.
std::vector<Feature> Features() {
  return {{"Hidden Coins", 5, Sprite("feature/hidden")}, {"Ropes", 15, Sprite("feature/rope")},
          {"Glass Panels", 25, Sprite("feature/glass")}, {"Ice", 35, Sprite("feature/ice")},
          {"Tunnels", 45, Sprite("feature/tunnel")},     {"Shutters", 55, Sprite("feature/shutter")},
          {"Hammers", 68, Sprite("feature/hammer")},     {"Keys and Locks", 80, Sprite("feature/key")},
          {"Chains", 101, Sprite("feature/chain")},      {"TNT", 126, Sprite("feature/tnt")}};
}

// Made with the first game scene rather than at launch, so that it sees the remote configuration.
void AddLevelManager() {
  // A manager that already exists is kept, so its settings are not loaded a second time.
  if (LevelManager::Instance) return;
  auto settings = LevelManager::Settings::Load();
  // Level files from elsewhere are read one by one, whatever the loaded settings say.
  if (!Global<LevelFiles>().isBuiltIn()) settings.isUseSingleLevelJsons = true;
  SceneObject::Create("LevelManager").Add<LevelManager>(std::move(settings));
}

// The popups that open over this scene, wired to its pieces. Each scene registers them afresh.
void RegisterLevelPopups(Level& level) {
  // Turns a builder that needs the level into a template that takes only the root. The handle is
  // followed when the popup is built, so the builder sees the level as it is then. Registering
  // again replaces a handle to the level of an earlier scene.
  const auto with = [scene = Handle(level)](void (*build)(SceneObject&, Level&)) {
    return [scene, build](SceneObject& root) { build(root, *scene); };
  };
  Resources::AddTemplate("ResultPopup", with(BuildResultPopup));
  Resources::AddTemplate("OOLPopup", with(BuildOOLPopup));
  Resources::AddTemplate("BoosterPopup", with(BuildBoosterPopup));
  Resources::AddTemplate("IAPPopup", with(BuildIAPPopup));
}

}  // namespace

void BuildGameScene() {
  AddLevelManager();
  IAPPurchaseCompleteHandler& grants = AddShopAndAdverts();
  AddTableCamera();
  AddSounds();

  // Before the HUD, whose widgets count on the level having started.
  SceneObject& root = SceneObject::Create("Level");
  Level& level = root.Add<Level>();
  level.clock = root.Add<ServerClock>();
  level.features = Features();
  // The board and the flights are in place before AddHud receives the level, and the popup
  // builders read them too.
  level.board = AddBoard();
  level.uiCamera = AddInterfaceCamera(SceneObject::Create("UICamera"));

  SceneObject& flights = SceneObject::Create("RewardFlights");
  flights.Add<Canvas>(CanvasOrder::kEffects);
  level.flights = flights.Add<RewardFlights>();
  AddHud(level);
  // AddHud must come first, because mainHUD is followed here.
  AddTutorial(level.mainHUD->object());
  // The purchase handler was made before the level existed, so it gets its level only now.
  grants.level = level;
  RegisterLevelPopups(level);
}

}  // namespace tuppence
