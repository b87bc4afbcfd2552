/*
 * Checks when the pre-permission popup opens, what waits for its answer and how often it may ask
 * again. LaunchWithPopupAllowed starts a new run and builds the popup from a small template, and
 * Answer presses one of its buttons. The date and answer are kept between launches, so each test
 * depends on the order and spacing of its runs.
 */
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "sdk/consent/consent_initializer.h"
#include "sdk/consent/pre_permission_popup.h"
#include "sdk/sdk_test.h"

namespace tuppence::mosk {
namespace {

using namespace std::chrono_literals;

class ConsentTest : public SdkTest {
 protected:
  // Gives the popup, if this launch has one.
  Handle<PrePermissionPopup> LaunchWithPopupAllowed(std::chrono::hours away = {}, bool useFlow = true) {
    NextLaunch(away);
    Config<MoskAppConfiguration>() = {.showPrePermissionPopup = true, .useConsentFlow = useFlow};
    // The handle is filled only when the popup is built. It empties once that popup is destroyed,
    // so an empty result means that this launch did not ask.
    Resources::AddTemplate(ConsentInitializer::kPopupTemplate, [this](SceneObject& root) {
      popup = root.Add<PrePermissionPopup>();
      popup->animParent = root;
      popup->noButton = root.AddChild("No").Add<Button>();
      popup->yesButton = root.AddChild("Yes").Add<Button>();
      popup->text = root.AddChild("Text").Add<Text>("May we?");
    });
    StartSdk();
    return popup;
  }

  void Answer(bool yes) {
    // The buttons do not respond at first, so the opening has to be waited out before a click.
    RunFor(1.5);
    (yes ? popup->yesButton : popup->noButton)->OnClick();
    RunFor(0.5);
  }

  Handle<PrePermissionPopup> popup;
};

TEST_F(ConsentTest, ThePopupStopsTheGameAndHoldsBackAdvertsAndAttributionUntilAnswered) {
  SetRemote(R"({"PrePermissionContent": "Pretty please?"})");
  ASSERT_TRUE(LaunchWithPopupAllowed());
  MoskCore::adManager().LoadBanner("", 60);
  MoskCore::adManager().ToggleBanner(true);
  Scenes::Register("Next", [] {});
  // The popup must survive a scene change, and the speed set below must come back after the
  // answer.
  Scenes::Load("Next");
  Time::SetScale(1.5f);

  RunFor(1.1);
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_EQ(popup->text->text(), "Pretty please?");
  EXPECT_FALSE(popup->yesButton->interactable);
  RunFor(10);
  EXPECT_FALSE(Finished(MoskModuleKey::AdManager) || Finished(MoskModuleKey::AppsFlyerWrapper));
  EXPECT_THAT(*ReadFile(attribution), IsEmpty());
  EXPECT_THAT(Records(social, "advertiser_tracking"), IsEmpty());

  Answer(true);
  EXPECT_FALSE(popup);
  EXPECT_EQ(Time::scale(), 1.5f);
  EXPECT_EQ(MoskCore::consentManager()->attStatus(), ATTResponseStatus::Incompatible);
  EXPECT_THAT(log.text(), HasSubstr("All modules are initialized"));
  EXPECT_THAT(Records(social, "advertiser_tracking"), testing::SizeIs(1));
  // The banner was asked for before the advert manager was ready; the request is kept and carried
  // out after the answer.
  EXPECT_TRUE(AdvertOnScreen(services::AdFormat::Banner));
  EXPECT_FALSE(LaunchWithPopupAllowed(24h));
}

TEST_F(ConsentTest, AfterANoItAsksOnceMoreOnAnotherDayOfTheMonth) {
  EXPECT_FALSE(LaunchWithPopupAllowed({}, /*useFlow=*/false));
  ASSERT_TRUE(LaunchWithPopupAllowed());
  Time::SetScale(0);  // as when it opens during a fade
  Answer(false);
  // Restoring the zero found at opening would leave the game frozen, so normal speed is used
  // instead.
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FALSE(LaunchWithPopupAllowed());
  // The first question came on 15 January, and 31 days later it is 15 February. Only the day of
  // the month is compared, so this counts as the same day; one more day allows the second and last
  // question.
  EXPECT_FALSE(LaunchWithPopupAllowed(31 * 24h));  // the same day of February
  EXPECT_TRUE(Finished(MoskModuleKey::ConsentInitializer));
  ASSERT_TRUE(LaunchWithPopupAllowed(24h));
  Answer(false);
  EXPECT_FALSE(LaunchWithPopupAllowed(24h));
}

TEST_F(ConsentTest, ACorruptDateCountsAsNone) {
  Prefs::Set("mosk-prepopup-show-date", "01/15");
  EXPECT_TRUE(LaunchWithPopupAllowed());
  EXPECT_THAT(log.text(), HasSubstr("Saved date for the pre permission popup is corrupted."));
}

}  // namespace
}  // namespace tuppence::mosk
