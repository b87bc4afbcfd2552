/*
 * Plays the campaign in stretches of ten levels, driving the running game by taps and buttons. For
 * each level it checks the number and id, clears the opening popups while gathering their
 * headings, reads the hint, taps the known winning line and collects the reward, which brings up
 * the next level. These steps depend on their order: a popup left open would fail the welcome
 * check, and the next level comes after Collect. Each stretch sets up its own starting level
 * before the game starts, so none relies on the one before.
 */
#include <fmt/core.h>

#include <map>

#include "engine/core/global.h"
#include "game/board/board.h"
#include "game/board/tutorial/ftue.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/meta/boosters/booster_popup.h"
#include "game/meta/level/level.h"
#include "game/meta/result/new_feature_popup.h"
#include "levels/campaign.h"
#include "support/scenario_test.h"

namespace tuppence {
namespace {

namespace Campaign = level_tools::Campaign;

constexpr int kLevelsPerStretch = 10;
// Ids used once the number passes the last campaign level: were there 200 levels, number 201 would
// have id 47 and 203 would have id 49.
constexpr std::array kFirstLoopIds{47, 48, 49};

// What a level opens with: the heading of its popup and some words of its hint.
struct Welcome {
  std::string announcement;
  std::string hint;
};

const std::map<int, Welcome> kWelcomes{
    {1, {"", "coin holder"}},
    {5, {"Hidden Coins", "hidden coins"}},
    {7, {"EXTRA SLOT", ""}},
    {9, {"DOUBLE COIN HOLDER", ""}},
    {11, {"", "Aim for"}},
    {13, {"COIN PICKER", ""}},
    {15, {"Ropes", "Connected coins"}},
    {25, {"Glass Panels", "Glass Panels"}},
    {35, {"Ice", "Break the ice"}},
    {45, {"Tunnels", ""}},
    {55, {"Shutters", "Shutter"}},
    {68, {"Hammers", ""}},
    {80, {"Keys and Locks", "padlock"}},
    {101, {"Chains", "chained coins"}},
    {126, {"TNT", "bombs"}},
};

// Plays a stretch of the campaign from the loader on, as a player who knows the winning lines. The first is a
// new installation, the last runs on into the loop, and each ends where the next begins.
class Playthrough : public ScenarioTest, public testing::WithParamInterface<int> {
 protected:
  // The at() throws for a number more than three past the campaign, so a longer run into the loop
  // needs more ids in the list.
  static int IdOf(int number) {
    return number <= Campaign::kLevelCount ? number : kFirstLoopIds.at(number - Campaign::kLevelCount - 1);
  }

  static void ExpectToBeOn(int number) {
    EXPECT_EQ(Level::selectedIndex(), number);
    EXPECT_EQ(Global<LevelContext>().selectedLevelIdJson, IdOf(number));
  }

  // A level missing from the table is compared with an empty Welcome, so it must open with no
  // heading and no hint. On the level with the next box lesson, that lesson is read away before
  // the ordinary hint is checked.
  void ExpectWelcome(int number) {
    const Welcome expected = kWelcomes.contains(number) ? kWelcomes.at(number) : Welcome{};
    EXPECT_EQ(DismissPopups(), expected.announcement);
    if (number == TutorialProgress::kNextBoxLevelId) ReadNextBoxLesson();
    if (expected.hint.empty()) {
      EXPECT_EQ(Hint(), "");
    } else {
      EXPECT_THAT(Hint(), testing::HasSubstr(expected.hint));
    }
  }

  void Win(const level_tools::Line& line) {
    for (const int cell : line) {
      // Checked before each tap, so a line with taps left over after the win fails too.
      ASSERT_EQ(Board::Instance->outcome(), Board::Outcome::Playing);
      TapAndSettle({cell});
    }
    const nlohmann::json board = game.State()["board"];
    ASSERT_EQ(board["outcome"], "won") << board;
    for (const auto& place : board["holders"]) EXPECT_TRUE(place["coins"].empty());
    for (const auto& pile : board["cells"]) EXPECT_TRUE(pile["coins"].empty() && pile["tunnel"].empty());
  }

  void Collect() {
    // The handle turns empty once the won level is gone, which tells the next level from the old
    // one.
    const Handle<Level> won = Level::Instance;
    game.WaitUntil([&] { return CanPress("Collect"); }, "the reward");
    game.Click("Collect");
    game.WaitUntil([&] { return !won; }, "the next level");
    game.Settle();
  }

 private:
  static std::string Hint() {
    const FTUE& ftue = *FTUE::Instance;
    // A rect at half scale or less counts as no hint, whatever text it still holds.
    return ftue.textRect->object().localScale().x > 0.5f ? ftue.infoText->text() : "";
  }

  // Returns the headings of the new features and boosters among them. A hard level's notice goes by itself.
  std::string DismissPopups() {
    constexpr double kLook = 1;
    constexpr int kPatience = 20;
    std::string headings;
    game.Wait(kLook);
    // One popup may follow another, so the loop looks again after each wait. After 20 looks it
    // gives up, and the check below reports what is still open.
    for (int looks = 0; looks < kPatience && !popups().empty(); ++looks) {
      if (CanPress("CloseAdvert")) {
        game.Click("CloseAdvert");
      } else if (CanPress("NotNow")) {
        game.Click("NotNow");
      } else if (CanPress("Claim")) {
        // Read before the click that claims it. Headings are joined without a separator, so two of
        // them on one level would not match a table entry that names one.
        headings += BoosterPopup::activePopup->titleText->text();
        game.Click("Claim");
      } else if (CanPress("Close")) {
        Popup::ForEach([&](const Popup& popup) {
          if (const auto* news = dynamic_cast<const NewFeaturePopup*>(&popup))
            headings += news->nameText->text();
        });
        game.Click("Close");
      }
      game.Wait(kLook);
    }
    EXPECT_THAT(popups(), testing::IsEmpty());
    return headings;
  }

  void ReadNextBoxLesson() {
    game.Wait(3);
    EXPECT_THAT(Hint(), testing::HasSubstr("Next box is"));
    game.Press({1, 1});
    game.Release();
    game.Wait(1);
  }
};

TEST_P(Playthrough, EveryLevelIsIntroducedAndWonByItsLine) {
  const int first = GetParam();
  int next = first + kLevelsPerStretch;
  // The last stretch wins two loop levels and ends on the third. With 200 levels, first = 191
  // gives next = 201, raised to 203: 201 and 202 are played, and 203 is checked on arrival.
  if (next > Campaign::kLevelCount) next += std::ssize(kFirstLoopIds) - 1;
  if (first > 1) {
    TutorialProgress::SetFtueDone(true);
    Level::SetSelectedIndex(first);
  }
  const std::map<int, level_tools::Line> lines = Campaign::LoadLines();

  game.Start();
  game.Settle();
  for (int number = first; number < next; ++number) {
    SCOPED_TRACE(fmt::format("level {}", number));
    ExpectToBeOn(number);
    ExpectWelcome(number);
    // A failed ASSERT inside Win returns from Win alone; without this wrapper the test would go on
    // to wait for a reward that never comes.
    ASSERT_NO_FATAL_FAILURE(Win(lines.at(IdOf(number))));
    Collect();
  }
  ExpectToBeOn(next);
}

INSTANTIATE_TEST_SUITE_P(From, Playthrough, testing::Range(1, Campaign::kLevelCount, kLevelsPerStretch),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tuppence
