/*
 * Checks the milestone events sent to analytics when total play time or the number of adverts
 * passes a threshold. Play time is seeded through a preference in seconds, and adverts are
 * imitated by raising the ad manager's events, so none has to be shown.
 */
#include "sdk/sdk_test.h"

namespace tuppence::mosk {
namespace {

using namespace std::chrono_literals;
using MilestoneTest = SdkTest;

void CloseInterstitials(int count) {
  for (int i = 0; i < count; ++i) MoskCore::adManager().events().InterstitialClosed.Raise(i % 2 == 0);
}

TEST_F(MilestoneTest, PlayTimeMilestonesAreSentOnceAtStartAndOnFocusChanges) {
  Prefs::Set("mosk-sdk-session-time", 12 * 60.f);
  Start();
  NextLaunch();
  Start();
  EXPECT_THAT(Events("SKAN"), ElementsAre("SKAN_Playtime_5", "SKAN_Playtime_10"));
  // 12 + 18 minutes reach the 30-minute mark.
  clockOffset += 18min;
  engine->SetFocused(false);
  EXPECT_THAT(Events("SKAN"), ElementsAre("SKAN_Playtime_5", "SKAN_Playtime_10", "SKAN_Playtime_30"));
}

// A window restored from the task bar gains its focus before it resumes, as the host reports them.
TEST_F(MilestoneTest, TimeMinimisedIsNoPlayEvenAsTheFocusComesBack) {
  Prefs::Set("mosk-sdk-session-time", 4 * 60.f);
  Start();
  engine->SetFocused(false);
  engine->SetPaused(true);
  clockOffset += 1h;
  engine->SetFocused(true);
  engine->SetPaused(false);
  EXPECT_THAT(Events("SKAN"), IsEmpty());

  // 4 minutes plus 61 seconds just pass the 5-minute mark, towards which the hour away did not
  // count.
  clockOffset += 61s;
  engine->SetFocused(false);
  EXPECT_THAT(Events("SKAN"), ElementsAre("SKAN_Playtime_5"));
}

TEST_F(MilestoneTest, AnAdvertMilestoneOfTheRemoteTableNeedsBothCounts) {
  // Each pair is interstitials closed, then videos rewarded, and its place gives the tier. Tiers 2
  // and 3 ask the same, yet one rewarded video sends only tier 2; tier 3 goes out with a later
  // closing.
  SetRemote(R"({"SkanAdThresholds": "1,0;2,1;2,1"})");
  Start();
  CloseInterstitials(2);
  EXPECT_THAT(Events("SKAN"), ElementsAre("SKAN_AdTier_1"));
  MoskCore::adManager().events().RewardedVideoRewarded.Raise("");
  EXPECT_THAT(Events("SKAN"), ElementsAre("SKAN_AdTier_1", "SKAN_AdTier_2"));
  CloseInterstitials(3);
  EXPECT_THAT(Events("SKAN"), testing::SizeIs(3));
}

TEST_F(MilestoneTest, WithoutARemoteModuleTheShippedTableIsUsedAtOnce) {
  RemoveResource("Initializers/RemoteConfig");
  Prefs::Set("mosk-sdk-session-time", 12 * 60.f);
  Start();
  CloseInterstitials(3);
  EXPECT_THAT(Events("SKAN"), ElementsAre("SKAN_Playtime_5", "SKAN_Playtime_10", "SKAN_AdTier_1"));
}

TEST_F(MilestoneTest, AMalformedRemoteTableLeavesTheShippedOne) {
  for (const std::string table : {"1,0;", "1", "1,0;one,0"}) {
    SetRemote(nlohmann::json{{"SkanAdThresholds", table}}.dump());
    NextLaunch();
    Start();
    EXPECT_THAT(Events("SKAN"), IsEmpty());
    // Had the leading 1,0 of a bad table been kept, the first closing would send tier 1. The
    // shipped table does so at the third, counted across the three launches.
    CloseInterstitials(1);
    EXPECT_THAT(log.text(), HasSubstr("current remote value: (" + table + ")"));
  }
  EXPECT_THAT(Events("SKAN"), ElementsAre("SKAN_AdTier_1"));
}

}  // namespace
}  // namespace tuppence::mosk
