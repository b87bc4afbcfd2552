#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/video_player.h"
#include "game/foundation/booster_type.h"
#include "game/widgets/popup.h"

namespace tuppence {

class Board;
class Booster;
class RewardFlights;

// Hands out the first booster of a kind, with a clip of it at work, or sells a pack of them.
class BoosterPopup final : public Popup {
 public:
  struct VideoTutorialDefinition {
    // Stored. A kind that is done opens no popup, as does one without a definition.
    bool isDone() const;
    void SetDone(bool done) const;

    BoosterType type;
    std::string message;
    std::string video;
  };

  static constexpr int kPackSize = 3;
  static inline Handle<BoosterPopup> activePopup;

  // Hands out the first booster of a kind, free.
  static void ShowFirstClaim(BoosterType type) { Show(type, true); }
  // Sells a pack of that kind for coins.
  static void ShowPack(BoosterType type) { Show(type, false); }
  // The two under the name they are known by.
  static void Show(BoosterType boosterType, bool firstClaim);
  static bool isOpen() { return activePopup && !activePopup->isHiding(); }

  void OnBuyClick();
  void OnClaimClick();
  void OnCloseClick();
  // Flies the boosters to their button, and then closes. A claimed one is credited as it lands; bought ones
  // are owed from the start.
  void SpawnBooster(int count, bool isClaim);
  void HideClass();

  // The game scene that it stands over.
  Handle<Board> board;                                     // whose end, once certain, sells no more
  Handle<RewardFlights> flights;                           // which fly the boosters
  std::array<Handle<Booster>, kBoosterTypeCount> buttons;  // where they land, by BoosterType

  std::vector<VideoTutorialDefinition> definitions;
  Handle<Text> titleText;
  Handle<Text> descriptionText;
  Handle<SceneObject> unlockedPanel;
  Handle<SceneObject> unlockTab;
  Handle<Image> boosterIconUnlock;
  Handle<VideoPlayer> videoPlayer;
  Handle<SceneObject> buyPanel;
  Handle<Image> boosterIconBuy;
  Handle<Text> costText;

 private:
  void ShowClass(const VideoTutorialDefinition& definition, bool firstClaim);

  BoosterType type_ = BoosterType::ExtraBuffer;
  bool firstClaim_ = false;
  int price_ = 0;  // as shown, though other values may have come since
};

}  // namespace tuppence
