/*
 * Queues two whole taps before any frame runs, and checks that they are played back in order,
 * without loss.
 */
#include "engine/core/input.h"

#include "support/engine_test.h"

namespace tuppence {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, SeesEachOfTwoTapsWithinOneFrameAtItsOwnPlace) {
  const Vec2 places[] = {{1, 2}, {3, 4}};
  for (const Vec2 place : places) {
    Input::Push(Input::PointerPressed{place});
    Input::Push(Input::PointerReleased{});
    // A later move must not shift the tap before it.
    Input::Push(Input::PointerMoved{{9, 9}});
  }

  for (const Vec2 place : places) {
    // Press and release take a frame each, so the two taps last four frames.
    RunFrames(1);
    EXPECT_TRUE(Input::worldPressed());
    EXPECT_EQ(Input::pointerPosition(), place);
    Input::ClaimPress();
    EXPECT_FALSE(Input::worldPressed());
    RunFrames(1);
    EXPECT_TRUE(Input::pointerWentUp());
    EXPECT_EQ(Input::pointerPosition(), place);
  }
}

}  // namespace
}  // namespace tuppence
