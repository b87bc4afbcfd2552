/*
 * Plays presses, moves and releases on a canvas and checks which button, scroll view or world gets
 * them. Buttons made by the fixture add their name to one list when clicked, so the list shows
 * both wrong clicks and missing ones. Positions are in canvas units from the middle of the screen,
 * and a held press lasts from Press to Release across the moves between.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "support/interface_test.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public InterfaceTest {
 protected:
  Button& AddButton(SceneObject& parent, const std::string& name, Vec2 position = {}) {
    auto& button = AddPiece<Button>(parent, name, Vec2(200), position);
    button.Clicked.Subscribe(root, [this, name] { clicks.push_back(name); });
    return button;
  }

  // 400 high, over 1000 of content, with the button "Near" at the top and "Far" out of sight.
  ScrollView& AddScrollView() {
    auto& view = AddPiece<ScrollView>(root, "View", Vec2(400));
    view.object().Add<RectMask>();
    view.content = AddPiece(view.object(), "Content", {400, 1000}, {0, -300});
    AddButton(view.content->object(), "Near", {0, 400});
    AddButton(view.content->object(), "Far", {0, -400});
    return view;
  }

  std::vector<std::string> clicks;
};

TEST_F(PointerTest, AClickGoesDownAndUpOnOneButton) {
  AddButton(root, "Left", {-200, 0});
  AddButton(root, "Right", {200, 0});
  Press({-200, 0});
  MoveTo({200, 0});
  Release();
  EXPECT_THAT(clicks, IsEmpty());

  Press({-200, 0});
  MoveTo({0, 500});
  // Back inside the left button, which reaches from -300 to -100. Having left it in between does
  // not spoil the click.
  MoveTo({-150, 50});
  Release();
  EXPECT_THAT(clicks, ElementsAre("Left"));
}

TEST_F(PointerTest, OnlyPressesThatMissTheInterfaceReachTheWorld) {
  AddButton(root, "Inert", {0, 300}).interactable = false;
  AddButton(root, "Shrunk").object().SetLocalScale(0);
  AddPiece<Image>(root, "Decoration", Vec2(200));
  AddPiece<Image>(root, "Panel", Vec2(200), {0, -300}).raycastTarget = true;
  for (const float y : {300.f, 0.f, -300.f}) {
    Press({0, y});
    // Only the middle press gets through: a button shrunk to nothing cannot be hit, and the
    // picture there is no raycast target. The inert button swallows its press without being
    // clicked.
    EXPECT_EQ(Input::worldPressed(), y == 0) << y;
    Release();
  }
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, TheHighestCanvasAndThenTheYoungestTakesThePress) {
  const auto addCanvas = [&](const std::string& name, int order) -> SceneObject& {
    SceneObject& object = SceneObject::Create(name);
    object.Add<Canvas>(order);
    AddButton(object, name);
    return object;
  };
  SceneObject& older = addCanvas("Older", 5);
  SceneObject& younger = addCanvas("Younger", 5);
  addCanvas("Lower", 1);
  EXPECT_THAT(ControlNames(), ElementsAre("Younger"));
  // Lets presses pass through to the canvas below.
  younger.Add<CanvasGroup>().blocksRaycasts = false;
  EXPECT_THAT(ControlNames(), ElementsAre("Older"));
  older.Add<CanvasGroup>().interactable = false;
  // Unlike the group above, one that is not interactable still blocks: its button is no control
  // any more, yet it hides the one on the lowest canvas.
  EXPECT_THAT(ControlNames(), IsEmpty());
}

TEST_F(PointerTest, AButtonThatIsCoveredOrDestroyedWhileHeldIsNotClicked) {
  Button& button = AddButton(root, "Button");
  Press({});
  // Comes between the pointer and the held button, so the release lands on the cover.
  SceneObject& cover = AddPiece<Image>(root, "Cover", Vec2(500)).object();
  cover.Get<Image>()->raycastTarget = true;
  Release();
  cover.SetActive(false);

  Press({});
  Destroy(button.object());
  // Moves and releases with the pressed button gone, which must neither reach it nor count as a
  // click.
  MoveTo({5, 5});
  Release();
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, DraggingAScrollViewCancelsTheClickButATremorDoesNot) {
  const ScrollView& view = AddScrollView();
  Press({0, 100});
  // Moves by less than 9 units, too little to begin a drag.
  MoveTo({3, 108});
  Release();
  EXPECT_THAT(clicks, ElementsAre("Near"));
  EXPECT_EQ(view.offset(), 0);

  Press({0, 100});
  MoveTo({0, 180});
  // The content follows by the full 80, with nothing taken off for the distance that began the
  // drag. "Near" moves along under the pointer, so only the drag itself can prevent a second
  // click.
  EXPECT_NEAR(view.offset(), 80, 0.01);
  Release();
  EXPECT_THAT(clicks, ElementsAre("Near"));
  RunFor(0.2);
  EXPECT_GT(view.offset(), 150) << "it glides on";
}

TEST_F(PointerTest, AScrollViewKeepsToItsEndsAndHidesWhatIsOutside) {
  const ScrollView& view = AddScrollView();
  EXPECT_THAT(ControlNames(), testing::Not(testing::Contains("Far")));
  Press({0, 100});
  MoveTo({0, -200});
  // While held, the content can be pulled past its end; letting go brings it back to 0.
  EXPECT_LT(view.offset(), -50);
  Release();
  RunFor(1.5);
  EXPECT_NEAR(view.offset(), 0, 0.5);

  // The pointer has to be over the view for the wheel to turn it.
  MoveTo({0, 100});
  Send(Input::WheelTurned{-50});
  // The furthest offset is the content less the view, 1000 - 400, however far the wheel turns. It
  // lifts "Far" from -700 to -100, where the click finds it.
  EXPECT_NEAR(view.offset(), 600, 0.01);
  Click({0, -100});
  EXPECT_THAT(clicks, ElementsAre("Far"));
}

}  // namespace
}  // namespace tuppence
