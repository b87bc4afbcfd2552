/*
 * Fills the global GameConfig with reward prefabs and booster icons, and registers the popups that
 * can be built without a level, so that Resources can make them by name.
 */
#include "content/meta/meta_content.h"

#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "game/foundation/game_config.h"

namespace tuppence {
namespace {

// The builder keeps the bare `sprite` pointer, so pass a literal or something else that outlives
// the template.
Template FlyingReward(std::string name, const char* sprite, float size) {
  return {std::move(name), [sprite, size](SceneObject& root) {
            root.Add<RectTransform>(Vec2(size));
            root.Add<Image>(Sprite(sprite));
          }};
}

}  // namespace

void RegisterMetaContent() {
  GameConfig& config = Global<GameConfig>();
  config.moskCoinPrefab = FlyingReward("RewardCoin", "icon/coin", 120);
  config.heartPrefab = FlyingReward("RewardHeart", "icon/heart", 200);
  config.boosterSprites = {Sprite("booster/extra_buffer"), Sprite("booster/double_holder"),
                           Sprite("booster/coin_picker")};

  Resources::AddTemplate("SettingsPopup", BuildSettingsPopup);
  Resources::AddTemplate("NewFeaturePopup", BuildNewFeaturePopup);
  Resources::AddTemplate("HardLevelPopup", BuildHardLevelPopup);
}

}  // namespace tuppence
