/*
 * Checks a rewarded offer against an advert manager that starts with no advert and later reports
 * the close from inside the call that shows one.
 */
#include "game/meta/level/rewarded_offer.h"

#include "support/engine_test.h"
#include "support/fake_sdk.h"

namespace tuppence {
namespace {

struct AbruptAdverts : Component, mosk::DummyAdManager {
  bool available = false;

  bool IsRewardedAvailable() const override { return available; }
  // The close is raised before this returns, so Watch has to be listening before it asks for the
  // advert.
  void ShowRewardedVideo(const std::string&, mosk::RewardedVideoResult) override {
    events().RewardedVideoClosed.Raise(false);
  }
};

using RewardedOfferTest = EngineTest;

TEST_F(RewardedOfferTest, WaitsForAnAdvertAndHearsACloseThatIsReportedAtOnce) {
  SceneObject& core = SceneObject::Create("MoskCore");
  auto& adverts = core.Add<AbruptAdverts>();
  StartFakeSdk(core);
  SceneObject& popup = SceneObject::Create("Popup");
  auto& offer = popup.Add<RewardedOffer>();
  offer.button = popup.AddChild("WatchAdvert").Add<Button>();
  offer.alternative = popup.AddChild("Refill").Add<Button>();

  offer.Open();
  EXPECT_FALSE(offer.button->interactable);
  adverts.available = true;
  // The offer gets no signal that an advert has arrived; it has to notice within this time.
  RunFor(2.1);
  EXPECT_TRUE(offer.button->interactable);

  std::vector<bool> closes;
  // Twice, because a listener left over from the first advert would add a third entry to closes.
  for (int i = 0; i < 2; ++i) offer.Watch("out_of_lives", [&](bool earned) { closes.push_back(earned); });
  EXPECT_THAT(closes, testing::ElementsAre(false, false));
  EXPECT_TRUE(offer.button->interactable && offer.alternative->interactable);
}

}  // namespace
}  // namespace tuppence
