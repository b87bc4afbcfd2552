/*
 * Builds small object trees under a root and checks the helpers that search, copy, measure and
 * clear them, along with those for paths and animator triggers. Handles and pointers taken while
 * building are compared with what a helper returns, so the tests check identity and order as well
 * as values. Removal takes effect in two steps, which is why one test runs a frame before its last
 * check.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"
#include "toolkit/extensions/scene_extensions.h"

namespace tuppence {
namespace {

using namespace ComponentExtensions;
using namespace SceneObjectExtensions;
using namespace TransformExtensions;
using testing::ElementsAre;

// The component searched for; Fence is the one that ends a search.
struct Prize : Component {};
struct Fence : Component {};

class SceneHelpersTest : public EngineTest {
 protected:
  SceneObject& root = SceneObject::Create("Root");
};

TEST_F(SceneHelpersTest, BoundedSearchesStopAtTheFence) {
  Prize& early = root.AddChild("A").AddChild("A1").Add<Prize>();
  SceneObject& branch = root.AddChild("B");
  Prize& onFence = branch.AddChild("B1").Add<Prize>();
  // The fence shares its object with a prize: that prize still counts, but the one on the child
  // behind it does not.
  onFence.object().Add<Fence>();
  onFence.object().AddChild("Behind").Add<Prize>();
  Prize& sibling = branch.AddChild("B2").Add<Prize>();
  root.AddChild("C").Add<Fence>().object().AddChild("Behind").Add<Prize>();
  // A fence on the object where the search starts does not end it.
  root.Add<Fence>();

  // With no prize on the root, the single search gives the one on B1, although the list further
  // down has A1's before it.
  EXPECT_EQ((GetComponentInChildrenUntilNextComponent<Prize, Fence>(root)), &onFence);
  Prize& own = GetComponentOrAdd<Prize>(root);
  // The second call finds the component that the first one added.
  EXPECT_EQ(&GetComponentOrAdd<Prize>(root), &own);
  EXPECT_EQ((GetComponentInChildrenUntilNextComponent<Prize, Fence>(root)), &own);
  EXPECT_THAT((GetComponentsInChildrenUntilNextComponent<Prize, Fence>(root)),
              ElementsAre(&own, &early, &onFence, &sibling));

  // Layers ignore fences and reach "Behind", while objects outside the branch keep theirs.
  SetRecursiveLayer(branch, 4);
  EXPECT_EQ(branch.Find("Behind")->layer, 4);
  EXPECT_EQ(early.object().layer, 0);
}

TEST_F(SceneHelpersTest, ChildrenAreReadAsTheWalkGoes) {
  const auto prizes = Children<Prize>(root);
  root.AddChild("Plain");
  root.AddChild("First").Add<Prize>();
  std::vector<std::string> names;
  for (const Prize* prize : prizes) {
    // Added once, during the walk, and still visited, since the range reads the children as it
    // goes. "Plain" has no prize and is passed over.
    if (names.empty()) root.AddChild("Late").Add<Prize>();
    names.push_back(prize->object().name);
  }
  EXPECT_THAT(names, ElementsAre("First", "Late"));

  const Handle<SceneObject> child = root.children().back();
  // The children leave the list at once, but the objects live on until a frame has run, so the
  // handle is still valid in between.
  DestroyAllChildrenImmediate(root);
  EXPECT_TRUE(root.children().empty());
  EXPECT_TRUE(child);
  RunFrames(1);
  EXPECT_FALSE(child);
}

TEST_F(SceneHelpersTest, MeasuresBoundsAndDistances) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{.position = {1, 1, 1}}, {.position = {2, 3, 1}}};
  root.SetPosition({9, 9, 9}).SetLocalScale(4);
  root.AddChild("Part").SetLocalPosition({1, 0, -2}).Add<MeshRenderer>(mesh, Share({}));
  // The root's own position and scale are left out. The part's vertices span (2, 1, -1) to (3, 3,
  // -1), and the box is stretched to take in the origin as well.
  EXPECT_EQ(GetLocalBoundsForObject(root).min, Vec3(0, 0, -1));
  EXPECT_EQ(GetLocalBoundsForObject(root).max, Vec3(3, 3, 0));

  std::vector<Prize*> prizes;
  EXPECT_EQ(GetClosestObject(prizes, Vec3(0)), nullptr);
  for (const float x : {5, -2, 2})
    prizes.push_back(&SceneObject::Create("Prize").SetPosition({x, 0, 0}).Add<Prize>());
  // Both -2 and 2 are at distance 2; the earlier one in the list wins.
  EXPECT_EQ(GetClosestObject(prizes, Vec3(0)), prizes[1]);
}

TEST_F(SceneHelpersTest, APathHasALengthOnlyOnceItIsKnown) {
  // The largest float stands for a length that is not known.
  constexpr float kUnknown = std::numeric_limits<float>::max();
  auto& agent = root.Add<NavMeshAgent>();
  const std::vector<Vec3> corners{{0, 0, 0}, {3, 4, 0}, {3, 4, 2}};
  agent.SetPath({NavMeshPath::Status::Partial, corners});
  // The steps are 5 and 2 long. A partial path counts as known.
  EXPECT_EQ(NavMeshExtensions::GetPathRemainingDistance(agent), 7);
  // A path still being worked out has no length, even though the agent had one before.
  agent.BeginPath();
  EXPECT_EQ(NavMeshExtensions::GetPathRemainingDistance(agent), kUnknown);
  // An invalid path is unknown despite its corners, and a complete one without corners is unknown
  // too.
  for (const NavMeshPath& path :
       {NavMeshPath{NavMeshPath::Status::Invalid, corners}, {NavMeshPath::Status::Complete}}) {
    agent.SetPath(path);
    EXPECT_EQ(NavMeshExtensions::GetPathRemainingDistance(agent), kUnknown);
  }
}

TEST_F(SceneHelpersTest, ATriggerMayReplaceThoseThatWait) {
  auto& animator = root.Add<Animator>(std::vector<AnimatorState>{{.name = "Idle"}});
  AnimatorExtensions::SetTrigger(animator, "Open", false);
  AnimatorExtensions::SetTrigger(animator, "Shake", false);
  EXPECT_THAT(animator.pendingTriggers(), ElementsAre("Open", "Shake"));
  // With true, the triggers still waiting are dropped first; with false they queue in order.
  AnimatorExtensions::SetTrigger(animator, "Close", true);
  EXPECT_THAT(animator.pendingTriggers(), ElementsAre("Close"));
}

struct Lamp : Component, DeclaresState {
  void CopyStateFrom(const DeclaresState& other) override {
    CopyDeclared(*this, other, &Lamp::watts, Property{&Lamp::shade, &Lamp::SetShade},
                 Property{&Lamp::enabled, &Lamp::SetEnabled});
  }
  // Throws whenever it is read, and stands between watts and enabled in the list above. The copy
  // has to go on past it, or the enabled state would be lost.
  int shade() const { throw std::logic_error("it has no shade"); }
  void SetShade(int) {}
  int watts = 0;
};
// Inherits the copying of Lamp but declares nothing for its own type.
struct DeskLamp : Lamp {};

TEST_F(SceneHelpersTest, CopiesWhatTheExactTypeDeclares) {
  auto& lamp = root.Add<Lamp>();
  lamp.watts = 60;
  lamp.SetEnabled(false);
  const Lamp* copy = AddComponent(root, lamp);
  EXPECT_EQ(copy->watts, 60);
  EXPECT_FALSE(copy->enabled());

  auto& deskLamp = root.Add<DeskLamp>();
  // The types differ, so nothing is copied and the result is null.
  EXPECT_EQ(GetCopyOf(deskLamp, lamp), nullptr);
  deskLamp.watts = 25;
  EXPECT_EQ(AddComponent(root, deskLamp)->watts, 0) << "inherited state stays behind";

  // The engine's own Collider can be copied in the same way, including its size.
  EXPECT_EQ(AddComponent(root, root.Add<Collider>(Collider::Shape::Cylinder, Vec3(2)))->size, Vec3(2));
}

}  // namespace
}  // namespace tuppence
