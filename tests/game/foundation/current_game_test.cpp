/*
 * Checks the limits on the player's state in CurrentGame: lives, balance, switches and the short
 * form of large sums.
 */
#include "game/foundation/current_game.h"

#include <limits>

#include "engine/io/prefs.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

using CurrentGameTest = EngineTest;

TEST_F(CurrentGameTest, LivesAreClampedBeforeAnyoneHearsOfThem) {
  Object widget;
  std::vector<int> shown;
  CurrentGame::events().LivesChanged.Subscribe(widget, [&](int lives) { shown.push_back(lives); });
  // 7 is cut to 5 and -1 raised to 0 before the event goes out, so subscribers never see the raw
  // value.
  for (const int lives : {7, -1, 3}) CurrentGame::SetLives(lives);
  EXPECT_THAT(shown, testing::ElementsAre(5, 0, 3));
}

TEST_F(CurrentGameTest, TheBalanceMayGoBelowZeroButNeverWraps) {
  // The balance starts at 100, so this leaves -150. Adding the smallest int to that would
  // overflow, and the sum stops at the limit instead.
  CurrentGame::ChangeMoney(-250);
  EXPECT_EQ(CurrentGame::money(), -150);
  CurrentGame::ChangeMoney(std::numeric_limits<int>::min());
  EXPECT_EQ(CurrentGame::money(), std::numeric_limits<int>::min());
  CurrentGame::SetMoney(std::numeric_limits<int>::max() - 1);
  CurrentGame::ChangeMoney(10);
  EXPECT_EQ(CurrentGame::money(), std::numeric_limits<int>::max());
}

TEST_F(CurrentGameTest, ASwitchIsOnByDefaultAndThenOnlyForOne) {
  EXPECT_TRUE(CurrentGame::vibrate());
  Prefs::Set("vibrate", 2);
  EXPECT_FALSE(CurrentGame::vibrate());
}

TEST(ShortMoney, ShortensByThousands) {
  // The suffix is chosen before rounding, so 999.95 becomes "1000" and not "1K". At the far end
  // 1e51 stays at "1000al", as no suffix follows "al".
  const std::pair<double, const char*> cases[] = {{-5, "0"},     {999, "999"},    {999.95, "1000"},
                                                  {1000, "1K"},  {1500, "1.5K"},  {2e6, "2M"},
                                                  {3e15, "3aa"}, {1e51, "1000al"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(CurrentGame::ShortMoney(value), text);
}

}  // namespace
}  // namespace tuppence
