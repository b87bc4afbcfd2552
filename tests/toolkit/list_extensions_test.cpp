/*
 * Checks the list helpers at their limits, such as an empty list or a negative count, and then
 * that the random ones can produce each possible outcome.
 */
#include "toolkit/extensions/list_extensions.h"

#include <set>

#include "support/engine_test.h"

namespace tuppence {
namespace {

using namespace ListExtensions;
using ListExtensionsTest = EngineTest;

TEST_F(ListExtensionsTest, WorkAtTheEndOfAListEvenAnEmptyOne) {
  std::vector<int> list;
  // A negative count adds nothing, so the list is still empty for the calls that follow.
  AddNTimes(list, 5, -1);
  RemoveLast(list);
  Shuffle(list);
  EXPECT_EQ(Peek(list), 0);
  EXPECT_THROW(GetRandom(list), std::out_of_range);

  list = {1};
  AddNTimes(list, 5, 3);
  RemoveLast(list);
  EXPECT_THAT(list, testing::ElementsAre(1, 5, 5));
  EXPECT_EQ(Peek(list), 5);
}

TEST_F(ListExtensionsTest, EveryRandomOutcomeTurnsUp) {
  std::vector<int> list{1, 2};
  auto twoItems = GetNRandomItems(list, 2);
  // Asking for more items than the list has fails at the call itself, before a walk begins.
  EXPECT_THROW(GetNRandomItems(list, 3), std::invalid_argument);
  list.push_back(3);  // the range reads the list only when it is walked

  std::set<int> singles;
  std::set<std::vector<int>> pairs;
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 200; ++i) {
    singles.insert(GetRandom(list));
    std::vector<int> pair;
    // Each walk draws afresh, so one range serves all 200 rounds.
    for (const int item : twoItems) pair.push_back(item);
    pairs.insert(pair);
    std::vector<int> order = list;
    Shuffle(order);
    orders.insert(order);
  }
  EXPECT_EQ(singles.size(), 3);
  // Three items give 3 * 2 ordered pairs and 3! orders, six of each; in 200 even draws, missing
  // one is practically impossible.
  EXPECT_EQ(pairs.size(), 6);
  EXPECT_EQ(orders.size(), 6);
}

}  // namespace
}  // namespace tuppence
