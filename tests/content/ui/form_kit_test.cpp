/*
 * Drives a toggle, a dropdown and a text field with simulated clicks, typing and keys, and checks
 * both what they show and what they report.
 */
#include "content/ui/form_kit.h"

#include "support/interface_test.h"

namespace tuppence {
namespace {

class FormKitTest : public InterfaceTest {
 protected:
  void Type(std::string text) { Send(Input::TextTyped{std::move(text)}); }
  void Keys(std::initializer_list<const char*> names) {
    for (const char* name : names) Send(Input::KeyPressed{name});
  }
};

TEST_F(FormKitTest, AToggleShowsItsStateAndReportsChangesOnly) {
  const auto toggle = AddToggle(root, "Rope", "Rope");
  std::vector<bool> heard;
  toggle->ValueChanged.Subscribe(root, [&](bool on) { heard.push_back(on); });
  // The first click turns it on and is heard. Setting it to on again changes nothing and stays
  // silent, and the second click is heard as off.
  Click({});
  toggle->SetIsOn(true);
  EXPECT_TRUE(toggle->onLook->activeSelf() && !toggle->offLook->activeSelf());
  Click({});
  EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(FormKitTest, ADropdownsListStaysOnScreenAndOverItsNeighbours) {
  const auto dropdown = AddDropdown(root, "Colour", {{"Red"}, {"Green"}, {"Blue"}}).At(0, -880);
  // Sits just above the dropdown near the screen's lower edge, so the open list has to take its
  // place.
  AddButton(root, "Later", Plate::kBlue, "").At(0, -760);
  Click({0, -880});
  const auto controls = FindReachableControls();
  ASSERT_THAT(ControlNames(), testing::ElementsAre("Red", "Green", "Blue"));
  Click(canvas.ScreenToCanvas(controls[2].center));
  EXPECT_EQ(dropdown->captionText->text(), "Blue");

  Click({0, -880});
  // A press away from the list closes it without a choice, and must not reach the world behind it.
  Press({-500, 900});
  EXPECT_FALSE(Input::worldPressed());
  Release();
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_THAT(ControlNames(), testing::ElementsAre("Later", "Colour"));
}

TEST_F(FormKitTest, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
  const auto field = AddInputField(root, "Name", "");
  field->SetText("old");
  Type("unheard");
  Click({});
  // The first typing replaces "old". Backspace then removes the whole euro sign, three bytes in
  // UTF-8, and does nothing at the start. After "<b>" goes in behind the "a", the first delete
  // takes the "é" and the second finds nothing.
  Type("a€é");
  Keys({"left", "backspace", "home", "backspace", "right"});
  Type("<b>");
  Keys({"delete", "delete"});
  EXPECT_EQ(field->text(), "a<b>");
  // Four letters laid out means that "<b>" is shown as typed and not taken as markup.
  EXPECT_EQ(field->label->layout().letters.size(), 4u);

  // Puts the caret at the start. The filter drops the "x" but leaves the text already there alone.
  Click({-170, 0});
  field->allowedCharacters = "0123456789";
  Type("1x2");
  Click({0, 500});
  Type("3");
  EXPECT_EQ(field->text(), "12a<b>");
}

}  // namespace
}  // namespace tuppence
