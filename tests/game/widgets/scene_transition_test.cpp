/*
 * Checks that a SceneTransition covers the screen before it changes scenes and removes itself
 * afterwards. Each registered scene notes the cover's opacity as it loads, so one list shows both
 * how many loads happened and whether they were hidden. Both the static requests and instances
 * made by hand are tried.
 */
#include "game/widgets/scene_transition.h"

#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

class SceneTransitionTest : public EngineTest {
 protected:
  SceneTransitionTest() {
    Resources::AddTemplate("SceneTransition", [this](SceneObject& object) {
      object.Add<Canvas>();
      image = object.Add<SceneTransition>().image = object.Add<Image>();
    });
    for (const char* name : {"Game", "Editor"}) {
      // The handle is empty once the transition is destroyed, so -1 marks a load without any
      // cover.
      Scenes::Register(name, [this] { coverAtLoads.push_back(image ? image->color.a : -1); });
    }
    Scenes::Load("Game");
    RunFrames(1);
    // Forgets the uncovered load that set up the first scene.
    coverAtLoads.clear();
  }

  Handle<Image> image;
  std::vector<float> coverAtLoads;
};

TEST_F(SceneTransitionTest, LoadsOnceBehindBlackHoweverOftenItIsAsked) {
  SceneTransition::Load("Editor", 0.3f);
  EXPECT_EQ(Time::scale(), 0);
  RunFor(0.25);
  // The delay of 0.3 seconds is not over, so nothing shows yet, although time already stands
  // still.
  EXPECT_EQ(image->color.a, 0);
  // Asks again on each frame until the load, and none of these requests may replace or repeat the
  // first. The limit ends the loop if no load comes.
  for (int frame = 0; frame < 100 && coverAtLoads.empty(); ++frame) {
    SceneTransition::Reload(0);
    SceneTransition::Load("Game", 0);
    RunFrames(1);
  }
  EXPECT_TRUE(SceneTransition::isRunning());
  RunFor(0.7);
  EXPECT_THAT(coverAtLoads, testing::ElementsAre(1));
  EXPECT_EQ(Scenes::activeName(), "Editor");
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FALSE(SceneTransition::isRunning() || image);
}

TEST_F(SceneTransitionTest, ARequestFromTheNewSceneIsNotLost) {
  SceneTransition::Reload(0);
  RunFor(0.8);
  // By now the first load is done; a request made before it would have been dropped.
  SceneTransition::Reload(0);
  RunFor(1.3);
  EXPECT_THAT(coverAtLoads, testing::ElementsAre(1, 1));
  EXPECT_FALSE(SceneTransition::isRunning());
}

TEST_F(SceneTransitionTest, OneMadeByHandFadesInStaysLoadsAndFadesOut) {
  const auto make = [] {
    return Handle<SceneTransition>(Instantiate<SceneTransition>(Resources::Load("SceneTransition")));
  };
  Handle<SceneTransition> transition = make();
  transition->FadeIn();
  EXPECT_EQ(image->color, kWhite.WithAlpha(0));
  RunFor(2);
  EXPECT_EQ(image->color, kWhite);
  transition->FadeOut();
  RunFor(0.6);
  EXPECT_FALSE(transition);

  transition = make();
  transition->LoadScene("Editor", 0);
  RunFor(1.3);
  // A single entry also shows that the first transition, which only faded, loaded nothing.
  EXPECT_THAT(coverAtLoads, testing::ElementsAre(1));
  EXPECT_FALSE(transition);
}

}  // namespace
}  // namespace tuppence
