/*
 * Pins down the edge cases of the toolkit's helpers for numbers, text, timers, stored dates and
 * JSON containers. The tests share no state. Where one function has many cases they stand in a
 * table, so a new case is a new row.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <climits>

#include "toolkit/extensions/mosk_math.h"
#include "toolkit/extensions/string_extensions.h"
#include "toolkit/extensions/time_extensions.h"
#include "toolkit/utilities/serialized_collections.h"

namespace tuppence {
namespace {

using namespace std::chrono_literals;
using namespace StringExtensions;
using namespace TimeExtensions;

TEST(MathHelpers, HandleTheEdgesOfTheirRanges) {
  // The input range is empty, so the start of the output range comes back instead of a division by
  // zero.
  EXPECT_EQ(MathFunctions::Remap(5, 2, 2, 3, 10), 3);
  EXPECT_EQ(MoskMath::Remap(-1, 0, 10, 0, 100), 0);
  EXPECT_EQ(MoskMath::Remap(20, 0, 10, 0, 100), 100);
  // A range may run backwards: 2.5 is three quarters of the way from 10 to 0.
  EXPECT_EQ(MoskMath::Remap(2.5f, 10, 0, 0, 100), 75);
  // Lerp is not clamped as Remap is: 1 + (3 - 1) * 2 is 5.
  EXPECT_EQ(MoskMath::Lerp(1, 3, 2), 5);
  EXPECT_EQ(VectorExtensions::DistanceXZ({1, 50, 1}, {4, 0, 5}), 5);
  // Layer numbers wrap at 32, so 35 counts as 3.
  EXPECT_TRUE(LayerMaskExtensions::Contains(MaskOf(3), 35));
  EXPECT_FALSE(LayerMaskExtensions::Contains(MaskOf(3), -1));
}

TEST(StringHelpers, GroupAndAbbreviateNumbers) {
  EXPECT_EQ(ToCommaSeparatedText(123456), "123,456");
  // INT_MIN has no positive counterpart, so negating it as an int would overflow.
  EXPECT_EQ(ToCommaSeparatedText(INT_MIN), "-2,147,483,648");
  // 1.005 is stored in binary as slightly less, so plain formatting to two places would lose the
  // last digit of 1.01K. A negative number is grouped but not shortened.
  const std::pair<int, const char*> cases[] = {{0, "0"},           {999, "999"},       {1000, "1K"},
                                               {1005, "1.01K"},    {1500, "1.5K"},     {100000, "100K"},
                                               {1234567, "1.23M"}, {1000000000, "1B"}, {-123456, "-123,456"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(ToAbbreviatedString(number), text);
}

TEST(StringHelpers, ScaleTheFirstNumberAndKeepTheRest) {
  // Results are rounded to two places, drop trailing zeros and keep the decimal sign of the input.
  // Text such as v1.2.3, which holds no plain number, stays as it is.
  const std::pair<const char*, const char*> doubled[] = {
      {"x2.5 more", "x5 more"}, {"1,5 kg", "3 kg"},       {"2,25", "4,5"},
      {"0.333", "0.67"},        {"-3 lives", "-6 lives"}, {"5 of 10-12?", "10 of 10-12?"},
      {"v1.2.3", "v1.2.3"},     {"none-", "none-"},       {"", ""}};
  for (const auto& [text, scaled] : doubled) EXPECT_EQ(ScaleFloat(text, 2), scaled);
  EXPECT_EQ(ScaleFloat("-3", -0.1f), "0.3");
}

TEST(TimeHelpers, ShowATimer) {
  // Parts of a second are dropped, so 9900 ms shows as 09. The clock is used up to exactly 24
  // hours. Beyond that days are rounded up, so one second more reads as 2 DAYS.
  const std::pair<std::chrono::milliseconds, const char*> cases[] = {{7h + 5min + 9900ms, "7:05:09"},
                                                                     {24h, "24:00:00"},
                                                                     {24h + 1s, "2 DAYS"},
                                                                     {72h, "3 DAYS"},
                                                                     {-5s, "0:00:00"}};
  for (const auto& [span, text] : cases) EXPECT_EQ(ToDottedTimerStringForSeconds(span), text);
}

TEST(TimeHelpers, CountAndStoreDates) {
  EXPECT_EQ(TotalSeconds(Date(1900ms)), 1);
  EXPECT_EQ(TotalSeconds(kZeroDate), -62135596800);

  // The number counts steps of 100 ns from kZeroDate: 62135596801 seconds make 621355968010000000,
  // and 2^62 is added as the mark.
  EXPECT_EQ(ToPrefString(std::chrono::system_clock::time_point(1s)), "5233041986437387904");
  EXPECT_EQ(DateFromPrefString("5233041986437387904"), Date(1s));
  EXPECT_EQ(DateFromPrefString("621355968010000000"), Date(1s)) << "without the mark of its kind";
  // Text that is not a whole number, or is too large for 64 bits, gives kZeroDate and does not
  // throw.
  for (const char* text : {"", "soon", "1.5", "99999999999999999999"})
    EXPECT_EQ(DateFromPrefString(text), kZeroDate);
}

TEST(SerializedContainers, ADictionaryIsStoredAsTwoLists) {
  SerializedDictionary<std::string, int> dictionary{{"old", 0}};
  R"({"keyData": ["a", "b", "a", "c"], "valueData": [1, 2, 3]})"_json.get_to(dictionary);
  // Reading replaces what was there. The later value of a repeated key wins, and c is dropped
  // because it has no value.
  EXPECT_THAT(dictionary, testing::ElementsAre(testing::Pair("a", 3), testing::Pair("b", 2)));
  EXPECT_EQ(nlohmann::json(dictionary), R"({"keyData": ["a", "b"], "valueData": [3, 2]})"_json);
}

TEST(SerializedContainers, ASetIsBuiltOnceFromItsArray) {
  const auto stored = R"({"_hashArray": [4, 7, 4]})"_json;
  auto set = stored.get<SerializedHashSet<int>>();
  EXPECT_THAT(set.hashSet(), testing::UnorderedElementsAre(4, 7));
  // The array is written back as it was read, with its second 4, and not rebuilt from the set.
  EXPECT_EQ(nlohmann::json(set), stored);

  R"({"_hashArray": [9]})"_json.get_to(set);
  EXPECT_THAT(set.hashSet(), testing::UnorderedElementsAre(4, 7));
}

}  // namespace
}  // namespace tuppence
