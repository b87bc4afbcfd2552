/*
 * Checks when popups pause play and when they accept presses. The fixture registers a template
 * whose central button counts a claim and closes its popup, so clicks at the centre drive the
 * popup while time is run through its opening and closing.
 */
#include "game/widgets/popup.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/widgets/pause.h"
#include "support/interface_test.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Notice : Popup {
  static Notice& Show(PopupOpening opening = {}) {
    Notice& notice = Create<Notice>("Notice");
    notice.Open(opening);
    return notice;
  }
  using Popup::Close;
};

class PopupTest : public InterfaceTest {
 protected:
  PopupTest() {
    Resources::AddTemplate("Notice", [this](SceneObject& object) {
      object.Add<Canvas>(1);
      auto& notice = object.Add<Notice>();
      auto& button = AddPiece<Button>(object, "Claim", Vec2(400));
      notice.insideBgr = button.object();
      button.Clicked.Subscribe(notice, [this, &notice] {
        ++claims;
        notice.Close();
      });
    });
  }

  int claims = 0;
};

TEST_F(PopupTest, PlayIsPausedUntilTheLastPopupLetsGoOrGoesWithItsScene) {
  // Popups must open and close even while game time stands still.
  Time::SetScale(0);
  Notice& lower = Notice::Show();
  Notice::Show().Close();
  RunFor(0.4);
  EXPECT_THAT(Popup::OpenNames(), ElementsAre("Notice"));
  EXPECT_TRUE(IsPlayPaused());
  lower.Close();
  // No time has run since Close: by default a popup releases its pause at once, not when it has
  // disappeared. With pausesUntilGone it still holds it after 0.2 seconds.
  EXPECT_FALSE(IsPlayPaused());

  Notice::Show().Close({.pausesUntilGone = true});
  RunFor(0.2);
  EXPECT_TRUE(IsPlayPaused());
  RunFor(0.2);
  EXPECT_FALSE(IsPlayPaused());

  // Left open on purpose, so that only the scene change can end its pause.
  Notice::Show();
  Scenes::Register("Next", [] {});
  Scenes::Load("Next");
  RunFrames(1);
  EXPECT_FALSE(IsPlayPaused());
}

TEST_F(PopupTest, AClosingPopupTakesNoSecondPress) {
  // Closed just before its opening would have ended.
  Notice::Show({.fromScale = 0.9f});
  RunFor(0.25);
  // The first click claims and starts the closing; the other four meet a popup that is still there
  // but must not count.
  for (int i = 0; i < 5; ++i) Click({});
  EXPECT_EQ(claims, 1);
  RunFor(0.3);
  EXPECT_THAT(Popup::OpenNames(), IsEmpty());
}

TEST_F(PopupTest, APopupMayWaitForItsOpeningToEnd) {
  Notice::Show({.fromScale = 0.9f, .inertUntilOpen = true});
  Click({});
  EXPECT_EQ(claims, 0);
  RunFor(0.3);
  Click({});
  EXPECT_EQ(claims, 1);
}

}  // namespace
}  // namespace tuppence
