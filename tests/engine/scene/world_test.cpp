/*
 * Follows objects through waking, updating, destruction and changes of scene by the hooks their
 * components receive. Each Witness writes into the fixture's one trace, so a single string shows
 * both which hooks ran and in what order. A test acts, takes the trace, runs a frame and takes it
 * again; actions hung on a hook change the world while it is walking its objects.
 */
#include "engine/scene/world.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/witness.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

class WorldTest : public EngineTest {
 protected:
  // Ends the engine while the trace still exists: members of this class go before those of the
  // base, and a Witness destroyed later would write into a dead string.
  ~WorldTest() override { engine.reset(); }

  Witness& Spawn(std::string name, SceneObject* parent = nullptr) {
    return (parent ? parent->AddChild(name) : SceneObject::Create(name)).Add<Witness>(trace);
  }
  std::string Taken() { return std::exchange(trace, ""); }
  // Clears first, so the result holds the hooks of this one frame and nothing from the setup.
  std::string NextFrame() {
    trace.clear();
    RunFrames(1);
    return Taken();
  }

  std::string trace;
};

TEST_F(WorldTest, ATemplateWakesWhenCompleteAndInactivePartsWaitToStart) {
  const Template recipe{"a", [&](SceneObject& object) {
                          object.Add<Witness>(trace);
                          Spawn("b", &object).object().SetActive(false);
                          trace += "built ";
                        }};
  SceneObject& object = Instantiate(recipe);
  // "built" comes first because no hook runs until the recipe returns. The inactive b is woken
  // with the rest, but gets OnEnable and Start only once it is activated.
  EXPECT_EQ(Taken(), "built a.Awake a.OnEnable b.Awake ");
  EXPECT_EQ(NextFrame(), "a.Start a.Update ");

  object.Find("b")->SetActive(true);
  EXPECT_EQ(Taken(), "b.OnEnable ");
  EXPECT_EQ(NextFrame(), "b.Start a.Update b.Update ");
  object.SetActive(false);
  EXPECT_EQ(NextFrame(), "");
}

TEST_F(WorldTest, ATemplateThatFailsLeavesNothingHalfBuiltRunning) {
  const Template broken{"broken", [&](SceneObject& object) {
                          object.Add<Witness>(trace);
                          throw std::runtime_error("broken");
                        }};
  EXPECT_THROW(Instantiate(broken), std::runtime_error);
  // A second template after the failure shows that the world is no longer in the middle of
  // building. The broken object gets no hook at all, not even OnDestroy, as it never woke.
  Instantiate(Template{"empty", [](SceneObject&) {}});
  RunFrames(1);

  EXPECT_EQ(trace, "");
  EXPECT_EQ(FindInScene<Witness>(), nullptr);
}

TEST_F(WorldTest, DestructionWaitsForTheFramesEndAndEveryOnDestroySeesTheOthers) {
  Witness& parent = Spawn("parent");
  Witness& child = Spawn("child", &parent.object());
  Witness& other = Spawn("other");
  const Handle<Witness> handles[] = {parent, child, other};
  RunFrames(1);
  // Dooms a third object while the frame's destruction is already under way; it has to end in the
  // same frame and still find the first two alive.
  child.On("OnDestroy", [&] { Destroy(other.object()); });
  other.On("OnDestroy", [&] { EXPECT_TRUE(handles[0] && handles[1]); });

  Destroy(parent.object());
  Destroy(child.object());
  Destroy(parent.object());
  DestroyComponent(child);
  EXPECT_TRUE(child.object().isDoomed());

  // The doomed parent gets one more Update, while the child, whose component was destroyed as
  // well, gets none. Being destroyed twice still gives one OnDestroy each.
  EXPECT_EQ(NextFrame(), "parent.Update other.Update parent.OnDestroy child.OnDestroy other.OnDestroy ");
  EXPECT_THAT(handles, testing::Each(nullptr));
  EXPECT_THAT(Global<World>().roots(), testing::IsEmpty());
}

TEST_F(WorldTest, EveryChildEndsEvenWhenASiblingLeavesInItsOnDestroy) {
  SceneObject& parent = SceneObject::Create("parent");
  Witness& leaver = Spawn("leaver", &parent);
  // Takes the object out of its parent's children in the middle of their destruction, which must
  // not make the sibling be passed over.
  leaver.On("OnDestroy", [&] { leaver.object().SetParent(nullptr); });
  Spawn("sibling", &parent);
  Destroy(parent);
  EXPECT_THAT(NextFrame(), testing::HasSubstr("sibling.OnDestroy"));
}

TEST_F(WorldTest, AFailingHookDoesNotStopTheOthers) {
  Spawn("a").On("Start", [] { throw std::runtime_error("broken"); });
  Spawn("b").On("Update", [&] { Spawn("c"); });
  // The throw costs a nothing but the rest of its Start: its Update follows in the same frame. The
  // newcomer c wakes at once, but does not start in the frame that made it.
  EXPECT_EQ(NextFrame(), "a.Start b.Start a.Update b.Update c.Awake c.OnEnable ");
  expectedErrors = 1;
}

TEST_F(WorldTest, AHeldBackSceneReplacesAllButTheKeptObjects) {
  Scenes::Register("Next", [&] { Spawn("new"); });
  Witness& old = Spawn("old");
  KeepAcrossScenes(Spawn("kept", &SceneObject::Create("root")).object());
  const auto loading = Scenes::Load("Next");
  loading->allowActivation = false;
  RunFrames(3);
  EXPECT_FALSE(loading->isDone);
  EXPECT_TRUE(Scenes::isLoading());

  // An object made while the old scene is torn down belongs to neither scene. The frame after the
  // change shows no Update from it, so it went too.
  old.On("OnDestroy", [&] { Spawn("litter"); });
  loading->allowActivation = true;
  EXPECT_THAT(NextFrame(), testing::EndsWith("new.Awake new.OnEnable new.Start "));
  EXPECT_EQ(NextFrame(), "kept.Update new.Update ");
  EXPECT_TRUE(loading->isDone);
  EXPECT_EQ(Scenes::activeName(), "Next");
}

TEST_F(WorldTest, ALaterLoadSupersedesAndASceneMayLoadTheNext) {
  Scenes::Register("Skipped", [] { ADD_FAILURE(); });
  Scenes::Register("Hall", [] { Scenes::Load("Room"); });
  Scenes::Register("Room", [] {});
  // Numbers follow the order of registration: 0 is Skipped, 1 is Hall, and 3 is one past the last.
  const auto skipped = Scenes::Load(0);
  Scenes::Load(1);
  EXPECT_THROW(Scenes::Load("Nowhere"), std::runtime_error);
  EXPECT_THROW(Scenes::Load(3), std::exception);
  // One frame for Hall and one for the Room it asks for. The two failed loads have not displaced
  // the pending one, and the superseded load counts as done though its scene never ran.
  RunFrames(2);

  EXPECT_TRUE(skipped->isDone);
  EXPECT_EQ(Scenes::activeName(), "Room");
}

}  // namespace
}  // namespace tuppence
