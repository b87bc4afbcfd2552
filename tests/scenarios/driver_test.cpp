/*
 * Talks to the driver in its text commands and checks the JSON replies. Execute runs one line
 * against the game and returns the reply, so the tests can mix commands with direct looks at the
 * game. They cover stored preferences, answers to bad input, the calendar and pixel positions.
 */
#include "driver/commands.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "support/scenario_test.h"

namespace tuppence {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class DriverTest : public ScenarioTest {
 protected:
  std::string Say(const std::string& line) { return Execute(game, line); }
};

TEST_F(DriverTest, KeepsPreferencesOfEachTypeAcrossARelaunch) {
  // Values are written as JSON: the quotes keep "0" a string and not a number, and let a key begin
  // with a space.
  const std::pair<std::string, std::string> prefs[] = {
      {"whole", "5"}, {"fraction", "1.5"}, {"digits", R"("0")"}, {R"(" a key")", R"("two words")"}};
  for (const auto& [key, value] : prefs) EXPECT_EQ(Say("pref " + key + " " + value), R"({"ok":true})");
  Say("start");
  Relaunch();

  for (const auto& [key, value] : prefs)
    EXPECT_EQ(Say("pref " + key), R"({"ok":true,"value":)" + value + "}");
  EXPECT_EQ(Say("pref absent"), R"({"ok":true,"value":null})");
  EXPECT_EQ(game.State()["scene"], "Game");
}

TEST_F(DriverTest, AnswersEveryMistakeWithAnErrorAndGoesOn) {
  const std::string malformed = folder.path() / "not a level.json";
  WriteFileAtomically(malformed, "{}");
  Say("start");

  // Among these are a byte that is not valid UTF-8, a number one past the 32-bit unsigned range,
  // 4294967296, and a level file that exists but holds an empty object.
  for (const std::string& line : std::vector<std::string>{
           "", "dance", "\xff", "wait", "wait soon", "wait -1", "clock nan", "clock 1e30", "press 1",
           "tap 18", "tap -1", "click Nothing", "pref key [1]", "pref key 4294967296", "start nowhere",
           "level /missing", "level " + malformed, "screenshot /missing/shot.png"}) {
    EXPECT_THAT(Say(line), HasSubstr(R"({"ok":false,"error":")")) << line;
  }
  // The game must still take commands after all the errors.
  EXPECT_EQ(Say("settle"), R"({"ok":true})");
}

TEST_F(DriverTest, TheCalendarGoesOnThroughClockMovesAndRelaunches) {
  const auto first = Time::utcNow();
  // Rounding to minutes hides the odd seconds: 60 + 3600 seconds make 61 minutes, one second more
  // still reads 61, and the relaunch adds 120 seconds for 63.
  const auto passed = [&] { return std::chrono::round<std::chrono::minutes>(Time::utcNow() - first); };
  Say("start");
  Say("wait 60");
  Say("clock 3600");
  EXPECT_EQ(passed(), 61min);
  Say("wait 1");
  EXPECT_EQ(passed(), 61min);
  Relaunch(120);
  EXPECT_EQ(passed(), 63min);
}

TEST_F(DriverTest, CountsPixelsFromTheTopLeft) {
  game.options.size = {300, 500};
  Say("start");
  Say("press 10 20");
  // The driver counts y downwards and the input upwards, so 20 from the top of a 500 pixel window
  // is 480.
  EXPECT_EQ(Input::pointerPosition(), Vec2(10, 480));
}

}  // namespace
}  // namespace tuppence
