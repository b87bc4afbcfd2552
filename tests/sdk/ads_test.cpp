/*
 * Drives the advert manager against the house mediation service and checks callbacks, events,
 * journals and the revenue tiers. A show request passes from the manager to the service, whose
 * advert the test clicks or closes by hand; the result comes back through the callback while the
 * analytics, social and attribution journals record the steps. Faults can be switched on to make
 * loads or displays fail. Time moves only when a test runs frames, so waits for loads, refreshes
 * and retries are spelled out.
 */
#include "sdk/ads/ad_config.h"
#include "sdk/ads/ad_ltv.h"
#include "sdk/sdk_test.h"

namespace tuppence::mosk {
namespace {

using enum services::AdFormat;

class AdsTest : public SdkTest {
 protected:
  static IAdManager& ads() { return MoskCore::adManager(); }
  // The cast is unchecked, so these tests rely on the house service being the mediation service in
  // use.
  static services::HouseMediationService::Faults& faults() {
    return static_cast<services::HouseMediationService&>(services::Service<services::IMediationService>())
        .faults;
  }

  std::function<void(bool)> Record() {
    return [this](bool result) { results.push_back(result); };
  }

  // An advert of this format must be on screen once the seconds have passed, as the result is used
  // unchecked. The last half second lets the close be reported and the next advert load.
  void WatchAndClose(services::AdFormat format, double seconds) {
    RunFor(seconds);
    AdvertOnScreen(format)->Close();
    RunFor(0.5);
  }

  // Raises the impression event directly, so revenue can be booked without showing an advert.
  void Earn(double revenue) { ads().events().ImpressionSuccess.Raise({.revenue = revenue}); }

  std::vector<int> Tiers() const {
    std::vector<int> tiers;
    for (const auto& parameters : EventParameters(analytics, "AdLTVTier"))
      tiers.push_back(parameters["tier"]);
    return tiers;
  }

  std::vector<bool> results;
};

TEST_F(AdsTest, AnInterstitialReportsItsWholeLifeAndTheNextOneLoads) {
  Start();
  // Start-up has already logged events, so only those after this count belong to the advert.
  const auto earlier = static_cast<long>(Events().size());
  ads().ShowInterstitial("between_levels", Record());
  RunFrames(2);
  // While one full-screen advert is up, neither format may be offered, even if it is loaded.
  EXPECT_FALSE(ads().IsInterstitialAvailable() || ads().IsRewardedAvailable());
  AdvertOnScreen(Interstitial)->Click();
  WatchAndClose(Interstitial, 0);

  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_TRUE(ads().IsInterstitialAvailable());
  const auto events = Events();
  EXPECT_THAT(std::vector(events.begin() + earlier, events.end()),
              ElementsAre("InterstitialAttempt", "InterstitialOpen", "ad_impression", "ad_revenue",
                          "ad_click", "InterstitialClose"));
  EXPECT_THAT(EventNames(social), Not(Contains("ad_impression")));
  EXPECT_THAT(*ReadFile(analytics),
              HasSubstr(R"("ad_source":"House","ad_unit_name":"house-interstitial",)"
                        R"("ad_format":"interstitial","currency":"USD","value":0.012})"));
  EXPECT_THAT(*ReadFile(social),
              HasSubstr(R"({"ad_type":"interstitial","placement":"between_levels","revenue":0.012,)"
                        R"("network":"House","ad_unit_id":"house-interstitial","currency":"USD",)"
                        R"("ad_impression_id":"1768478400","time":)"));
  const auto revenue = Records(attribution, "ad_revenue");
  ASSERT_EQ(revenue.size(), 1);
  EXPECT_EQ(revenue[0]["placement"], "between_levels");
  // This is the first revenue of the run, so the total equals this single impression.
  EXPECT_EQ(revenue[0]["revenue"], AdLtv::totalAdLtv());
}

TEST_F(AdsTest, ARewardedAdvertPaysOnlyWhenWatchedToItsEnd) {
  Start();
  // One run ends just after the required time and one just before it. Both are answered, but only
  // the first pays.
  for (const double seconds : {kPlainRewardedSeconds + 0.1, kPlainRewardedSeconds - 0.1}) {
    ads().ShowRewardedVideo("double", Record());
    WatchAndClose(Rewarded, seconds);
  }
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_THAT(Events("RewardedRewarded"), testing::SizeIs(1));
}

TEST_F(AdsTest, SubscribersHearEachStepOfEveryFormatInOrder) {
  StartSdk();
  std::vector<std::string> heard;
  // Works for events with any number of arguments: the fold adds a space and the printed form of
  // each, so a close with true is heard as "closed true". Strings are printed with their quotes.
  // The name is copied because the subscription outlives this call.
  const auto listen = [&]<class... Arguments>(Event<Arguments...>& event, std::string name) {
    event.Subscribe(*MoskCore::Instance, [&heard, name](Arguments... arguments) {
      heard.push_back((name + ... + (' ' + testing::PrintToString(arguments))));
    });
  };
  AdEvents& on = ads().events();
  listen(on.InterstitialReady, "ready");
  listen(on.InterstitialOpened, "opened");
  listen(on.InterstitialClicked, "clicked");
  listen(on.InterstitialClosed, "closed");
  listen(on.RewardedVideoAvailabilityChanged, "video available");
  listen(on.RewardedVideoOpened, "video opened");
  listen(on.RewardedVideoClicked, "video clicked");
  listen(on.RewardedVideoRewarded, "video rewarded");
  listen(on.RewardedVideoClosed, "video closed");
  listen(on.BannerLoaded, "banner loaded");
  listen(on.BannerClicked, "banner clicked");
  listen(on.BannerVisibilityChanged, "banner visible");
  RunFor(0.5);
  // Taking the list out with exchange leaves it empty, so each section checks only its own events.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ready", "video available true"));

  ads().ShowInterstitial("", nullptr);
  RunFrames(2);
  AdvertOnScreen(Interstitial)->Click();
  WatchAndClose(Interstitial, 0);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("opened", "clicked", "closed true", "ready"));

  ads().ShowRewardedVideo("double", nullptr);
  RunFrames(2);
  AdvertOnScreen(Rewarded)->Click();
  WatchAndClose(Rewarded, kPlainRewardedSeconds + 0.1);
  EXPECT_THAT(std::exchange(heard, {}),
              ElementsAre("video opened", R"(video clicked "double")", R"(video rewarded "double")",
                          "video closed true", "video available true"));

  ads().LoadBanner("", 60);
  ads().ToggleBanner(true);
  RunFor(1);
  AdvertOnScreen(Banner)->Click();
  ads().DestroyBanner();
  // Runs past the 60-second refresh to show that a destroyed banner stays silent. It is reported
  // visible before it is loaded because it was switched on while the load was under way.
  RunFor(65);
  EXPECT_THAT(heard,
              ElementsAre("banner visible true", "banner loaded", "banner clicked", "banner visible false"));
}

TEST_F(AdsTest, EveryShowIsAnsweredOnce) {
  StartSdk();
  // Nothing has loaded this soon after the start, so the request is refused at once and not kept
  // for later.
  ads().ShowRewardedVideo("too early", Record());
  RunFor(0.5);
  faults().displays = true;
  ads().ShowInterstitial("fails", Record());
  ads().ShowRewardedVideo("fails", Record());
  RunFor(0.5);
  EXPECT_THAT(std::exchange(results, {}), ElementsAre(false, false, false));

  faults().displays = false;
  ads().ShowRewardedVideo("first", [&](bool earned) {
    results.push_back(earned);
    ads().ShowRewardedVideo("from the callback, with none loaded", Record());
  });
  // The second request is refused while the first advert is still up, so its false comes first.
  // Closing the first gives true, and the request made inside that callback gives the last false,
  // as no new advert has loaded yet.
  ads().ShowRewardedVideo("over the first", Record());
  WatchAndClose(Rewarded, kPlainRewardedSeconds + 0.1);
  EXPECT_THAT(results, ElementsAre(false, true, false));
  EXPECT_TRUE(ads().IsInterstitialAvailable() && ads().IsRewardedAvailable());
}

TEST_F(AdsTest, FailedLoadsOfEveryFormatBackOffToAMinuteAndRecover) {
  faults().loads = true;
  Start();
  ads().LoadBanner("", 600);
  ads().ToggleBanner(true);
  // The waits double from 2 to 64 and stay there. They add up to 190 seconds, so the last failure
  // seen falls before 200 and the next attempt comes at about 254. The refresh of 600 seconds
  // keeps the banner's own reloads out of the count.
  RunFor(200);

  std::map<std::string, std::vector<double>> times;
  for (const auto& failure : EventParameters(analytics, "ad_fail"))
    times[failure["ad_type"]].push_back(failure["time"]);
  for (const char* format : {"interstitial", "rewarded", "banner"}) {
    std::vector<int> delays;
    for (std::size_t i = 1; i < times[format].size(); ++i) {
      // The cast drops the fraction of a second that frames add to a delay.
      delays.push_back(static_cast<int>(times[format][i] - times[format][i - 1]));
    }
    EXPECT_THAT(delays, ElementsAre(2, 4, 8, 16, 32, 64, 64)) << format;
  }

  faults().loads = false;
  // With 265 seconds gone, the attempt due at about 254 has been made for each format and
  // succeeds.
  RunFor(65);
  EXPECT_TRUE(ads().IsInterstitialAvailable() && ads().IsRewardedAvailable() && AdvertOnScreen(Banner));
}

TEST_F(AdsTest, TheBannerEarnsAtEachRefreshUntilItIsHidden) {
  for (const bool serviceRefreshes : {false, true}) {
    SCOPED_TRACE(serviceRefreshes);
    NextLaunch();
    Config<AdConfig>().useMediationAutoRefresh = serviceRefreshes;
    Start();
    // The journal carries over from the previous pass, so only the difference counts.
    const std::size_t earlier = Events("ad_revenue").size();
    ads().LoadBanner("", 30);
    RunFor(1);
    EXPECT_FALSE(AdvertOnScreen(Banner));
    ads().ToggleBanner(true);
    RunFor(65);
    EXPECT_TRUE(AdvertOnScreen(Banner));
    ads().ToggleBanner(false);
    RunFor(65);
    EXPECT_FALSE(AdvertOnScreen(Banner));
    // With a refresh every 30 seconds, 65 seconds on screen earn at about 0, 30 and 60. The 65
    // hidden seconds add nothing, whichever side does the refreshing.
    EXPECT_EQ(Events("ad_revenue").size() - earlier, 3);

    ads().ToggleBanner(true);
    RunFor(1);
    EXPECT_TRUE(AdvertOnScreen(Banner));
  }
}

TEST_F(AdsTest, NoAdsRemovesAllButRewardedAdvertsAndComesBackAtTheNextLaunch) {
  Start();
  ads().LoadBanner("", 5);
  ads().ToggleBanner(true);
  RunFor(1);
  ads().ToggleNoAds(true);
  ads().ToggleBanner(true);
  ads().ShowInterstitial("", Record());
  // The caller is told true although no advert was shown, so a game waiting for the answer carries
  // on.
  EXPECT_THAT(results, ElementsAre(true));
  RunFor(10);
  EXPECT_FALSE(AdvertOnScreen(Banner) || AdvertOnScreen(Interstitial) || ads().IsInterstitialAvailable());
  EXPECT_TRUE(ads().IsRewardedAvailable());
  EXPECT_THAT(Events("Interstitial"), IsEmpty());

  ads().ToggleNoAds(false);
  EXPECT_TRUE(ads().IsInterstitialAvailable());
  // Switching the setting off holds for this run only; the next launch has it on again.
  NextLaunch();
  Start();
  EXPECT_TRUE(ads().NoAdsEnabled());
}

TEST_F(AdsTest, RevenueTiersAreSentOnceEachWhenStrictlyPassed) {
  // Neither the negative increment nor the saved text is usable, so counting starts from zero with
  // a step of its own. The tiers fit a step of 0.05: 0.15 passes 0.05 and 0.10 but only reaches
  // the third threshold, and 0.16 in the next launch passes it.
  SetRemote(R"({"AdLtvEventIncrements": -1, "AdjustTrackAdRevenue": false})");
  Prefs::Set("mosk-total-ad-ltv", "lots");
  Start();
  Earn(0.15);
  EXPECT_THAT(Tiers(), ElementsAre(1, 2));
  NextLaunch();
  Start();
  Earn(0.01);
  EXPECT_THAT(Tiers(), ElementsAre(1, 2, 3));
  EXPECT_THAT(Records(attribution, "ad_revenue"), IsEmpty());
}

TEST_F(AdsTest, ATinyIncrementCannotStallTheFrame) {
  SetRemote(R"({"AdLtvEventIncrements": 1e-30})");
  Start();
  Earn(1);
  // One unit of revenue would pass about 1e30 thresholds of this size, but a single impression
  // moves the count by at most 100.
  EXPECT_EQ(AdLtv::lastSentLtvThreshold(), 100);
  // One below the largest int leaves room for one more tier; the count must stop there and not
  // wrap around.
  Prefs::Set("mosk-last-ltv-threshold", std::numeric_limits<int>::max() - 1);
  Earn(1);
  EXPECT_EQ(AdLtv::lastSentLtvThreshold(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace tuppence::mosk
