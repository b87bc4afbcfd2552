#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/routine.h"
#include "engine/graphics/camera.h"
#include "engine/ui/text.h"
#include "game/board/board_host.h"
#include "game/foundation/booster_type.h"
#include "game/foundation/level_context.h"
#include "game/meta/level/feature.h"
#include "game/meta/level/reward_flights.h"

namespace tuppence {

class Board;
class Booster;
class Life;
class MainHUD;
class MoneyBar;
class PickerBanner;
class RopeBody;
class ServerClock;

// The controller of the game scene: it starts the level, and stands between the board and the screens around
// it. The screens do not reach one another through it: the scene's template gives each piece the handles
// that it names.
class Level final : public Component, public BoardHost {
 public:
  static inline Handle<Level> Instance;

  // The level number that the player sees. Changing it loads nothing.
  static int selectedIndex() { return LevelContext::selectedIndex(); }
  static void SetSelectedIndex(int index);
  static void NextLevel();

  static RopeBody& AddPhysicsRope();
  static RopeBody& AddPhysicsChain();

  // In Unix seconds. The first is the server's last answer, and 0 before there is one.
  static std::int64_t GetServerTimeAsLong();
  static std::int64_t GetLocalTimeAsLong();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Reloads the scene when the attempt has been accounted for. Nothing that the board still does counts.
  void Leave(float delay = 0);
  // The next answer of the time service starts the wait for a life.
  void SetLastLifeSpentTime();
  void ShowFeaturePopup();
  // After a short wait.
  void ShowNoAdsPopup();

  // Rewards (level_rewards.cpp). `position` is a point of the screen canvases.
  void ShowFloatingText(std::string_view text, Vec3 position);
  void SpawnCoins(int amount);
  // Fills the lives.
  void SpawnHeart();

  // The booster buttons (boosters/level_boosters.cpp)
  Booster& booster(BoosterType type) const;
  void EnlargeCoinPickerButton();
  void ResetBoosterButtons() override;
  void ShowCoinsToPick(bool any) override;
  bool boosterButtonsUpdating() const override { return boosterButtonsUpdating_; }
  void SetDoubleHolderAvailable(bool available) override;

  void OnOutOfLives() override;
  void AnnounceHardLevel() override;
  void ShowResult(bool success, int timeSpent, std::string_view reason) override;
  // Load the pages of the result screen to come, once the board's end is certain. The screen waits for the
  // board to settle and then lingers, which leaves the renderer the frames to take them one a frame.
  static void PrepareWinScreen();
  static void PrepareLossScreen();
  // Load the pages of the feature popup, which the next level shows as it starts.
  static void PrepareFeatureScreen();

  Handle<Camera> uiCamera;
  Handle<Board> board;
  Handle<ServerClock> clock;
  Handle<RewardFlights> flights;
  Handle<MainHUD> mainHUD;
  Handle<Text> levelText;
  Handle<Life> life;
  Handle<MoneyBar> money;
  std::array<Handle<Booster>, kBoosterTypeCount> boosters;  // by BoosterType
  Handle<PickerBanner> pickerBanner;
  Handle<SceneObject> hardRect;  // the badge of a hard level
  std::vector<Feature> features;

 private:
  Routine PrepareScreens();
  Routine PrepareResults();

  bool boosterButtonsUpdating_ = false;
  bool leaving_ = false;
};

}  // namespace tuppence
