/*
 * Drives a MainLoop on SDL's offscreen video driver, one Step at a time. The tests push SDL
 * events, change the SDL window or raise a signal, step the loop, and then look at what the
 * engine's globals hold or which pixels the window shows. The window and the loop are made afresh
 * for every test by the fixture.
 */
#include "engine/host/main_loop.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <csignal>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

Window OffscreenWindow() {
  // SDL picks its video driver when video starts, so the variable has to be set before the Window
  // is made.
  setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
  return Window({.title = "Test", .size = {200, 400}});
}

class MainLoopTest : public EngineTest {
 protected:
  void Deliver(SDL_Event event) {
    SDL_PushEvent(&event);
    // A failed ASSERT leaves only this helper, so the calling test still runs on to its own
    // checks.
    ASSERT_TRUE(loop.Step());
  }

  Window window = OffscreenWindow();
  // The loop refers to the window, which is therefore declared first and destroyed last.
  MainLoop loop{window, *engine};
};

TEST_F(MainLoopTest, TheLeftButtonPressesInScreenPointsOfTheResizedWindow) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 500);
  Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  EXPECT_FALSE(Input::pointerHeld());
  Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});

  EXPECT_TRUE(Input::pointerWentDown());
  // SDL counts y from the top and the engine from the bottom: 500 - 20 = 480. The height from
  // before the resize would give 380.
  EXPECT_EQ(Input::pointerPosition(), Vec2(10, 480));
  EXPECT_EQ(Global<Screen>().size, Vec2i(300, 500));
}

TEST_F(MainLoopTest, NamesKeysAndRepeatsOnlyBackspace) {
  // The repeated "a" expects no name at all, which also requires that the "7" of the step before
  // is gone by then.
  const std::tuple<SDL_Keycode, bool, std::string> cases[] = {
      {SDLK_a, false, "a"}, {SDLK_SPACE, false, "space"},        {SDLK_KP_7, false, "7"},
      {SDLK_a, true, ""},   {SDLK_BACKSPACE, true, "backspace"}, {SDLK_KP_ENTER, false, "return"}};
  for (const auto& [key, repeat, name] : cases) {
    Deliver({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
    EXPECT_EQ(Input::pressedKeys().empty() ? "" : Input::pressedKeys().front(), name);
  }
}

TEST_F(MainLoopTest, AHiddenWindowPausesRunsNoFramesAndStillQuits) {
  Object listener;
  std::vector<bool> pauses;
  Global<Application>().PauseChanged.Subscribe(listener, [&](bool paused) { pauses.push_back(paused); });

  for (const auto change : {SDL_HideWindow, SDL_ShowWindow, SDL_HideWindow}) {
    change(SDL_GL_GetCurrentWindow());
    EXPECT_TRUE(loop.Step());
  }
  // Of the three steps only the middle one finds the window shown, hence a single frame in the
  // count below.
  EXPECT_THAT(pauses, testing::ElementsAre(true, false, true));
  EXPECT_EQ(Time::frameCount(), 1);

  // SDL turns SIGTERM into a quit event, which Step has to notice although the window is hidden.
  raise(SIGTERM);
  EXPECT_FALSE(loop.Step());
}

TEST_F(MainLoopTest, ShowsTheResolvedPictureInTheWindow) {
  SceneObject::Create("Camera").Add<Camera>().background = Share({.color = Rgb(0x2040C0)});
  ASSERT_TRUE(loop.Step());

  std::uint8_t pixel[4] = {};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(100, 200, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_NEAR(pixel[2], 0xC0, 8) << "the window's own buffer holds the frame";
}

}  // namespace
}  // namespace tuppence
