/*
 * Feeds the parser sound and unsound --size values and checks both what it stores and what it
 * returns. A sound size is stored and yields no exit code; any other text here leaves the size
 * empty and yields exit code 2.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

namespace tuppence {
namespace {

TEST(CommandLineTest, TakesOnlyASoundSize) {
  const std::pair<const char*, std::optional<Vec2i>> cases[] = {{"1080x2340", Vec2i(1080, 2340)},
                                                                {"540", {}},
                                                                {"540x", {}},
                                                                {"0x960", {}},
                                                                {"540x960x2", {}},
                                                                {"540x-960", {}},
                                                                {"99999x960", {}},
                                                                {"widextall", {}}};
  for (const auto& [text, size] : cases) {
    // New for each case, so that a size from an earlier one cannot linger.
    Options options;
    const char* arguments[] = {"tuppence", "--size", text};
    const auto exitCode = CommandLine("tuppence", "", options).Parse(3, arguments);
    EXPECT_EQ(options.size, size) << text;
    EXPECT_EQ(exitCode, size ? std::nullopt : std::optional(2)) << text;
  }
}

}  // namespace
}  // namespace tuppence
