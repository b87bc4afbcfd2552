/*
 * Plays house adverts in simulated time and compares the callbacks heard with the order expected.
 * The fixture subscribes to the rewarded ones, loads an advert and runs half a second, so each
 * test starts with one ready to show.
 */
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "support/plain_house_adverts.h"

namespace tuppence::services {
namespace {

using enum AdFormat;

class HouseMediationTest : public EngineTest {
 protected:
  HouseMediationTest() {
    RegisterPlainHouseAdverts();
    AdCallbacks& on = service.callbacks(Rewarded);
    for (const auto& [event, name] : {std::pair{&on.Displayed, "displayed "},
                                      {&on.RevenuePaid, "paid "},
                                      {&on.RewardReceived, "reward "},
                                      {&on.Hidden, "hidden "}}) {
      event->Subscribe(listener, [this, text = name](const AdNotice&) { heard += text; });
    }
    service.Load(Rewarded, "unit");
    RunFor(0.5);
  }

  HouseMediationService service;
  Object listener;
  std::string heard;
};

TEST_F(HouseMediationTest, AnAdvertPlaysOnThroughASceneChangeWhileTheGameStandsStill) {
  Time::SetScale(0);
  service.Show(Rewarded, "unit", "");
  Scenes::Register("Next", [] {});
  Scenes::Load("Next");
  RunFor(kPlainRewardedSeconds + 0.1);
  const Handle<HouseAdvert> advert = AdvertOnScreen(Rewarded);
  advert->Close();
  // A second close must not report the reward or the hiding again.
  advert->Close();
  RunFrames(2);
  EXPECT_EQ(heard, "displayed paid reward hidden ");
}

TEST_F(HouseMediationTest, TimeAwayFromTheGameIsNotWatching) {
  service.Show(Rewarded, "unit", "");
  // One frame of 600 seconds stands for the time away. It earns no reward, yet the advert still
  // counts as displayed and paid.
  engine->Frame(600);
  AdvertOnScreen(Rewarded)->Close();
  RunFrames(2);
  EXPECT_EQ(heard, "displayed paid hidden ");
}

TEST_F(HouseMediationTest, ABannerDestroyedWhileLoadingNeverAppears) {
  service.callbacks(Banner).Loaded.Subscribe(listener, [&](const AdNotice&) { heard += "loaded "; });
  service.CreateBanner("unit");
  service.SetBannerShown("unit", true);
  service.DestroyBanner("unit");
  service.Load(Banner, "unit");
  // Far longer than the half second the rewarded advert gets to load, so a late arrival would be
  // caught.
  RunFor(40);
  EXPECT_EQ(heard, "");
  EXPECT_FALSE(AdvertOnScreen(Banner));
}

}  // namespace
}  // namespace tuppence::services
