/*
 * Builds two cards for the left side of the level editor: one with the level number, the hard flag
 * and the file and play-test buttons, one with the coin colours and the options for placing coins.
 * Each card creates its widgets and hands them to LevelEditor or to a component it adds beside
 * them, and that is how the editing logic reaches the interface. Buttons call straight into those
 * components, while the toggles and the number field are only stored in the editor's fields.
 * SaveEditor is shared by the Save button and the play test.
 */
#include "content/content.h"
#include "content/editor/editor_parts.h"
#include "editor/game_config_editor.h"
#include "editor/load_editor.h"
#include "editor/panels/add_remove.h"
#include "editor/play_test.h"

namespace tuppence {
namespace {

constexpr float kLeft = 20;
constexpr float kWidth = 556;
// Two of these share a line: 2 x 246 = 492, which leaves 64 of the card's 556 for the gap and the
// margins.
constexpr Vec2 kHalfLine{246, 92};
// Four columns take 4 x 117 = 468 of the card's 556, so three gaps and the margins have to fit in
// the remaining 88.
constexpr Vec2 kColorButtonSize{117, 112};

Element<Button> AddHalfButton(SceneObject& line, std::string name, const Plate& plate, std::string_view label,
                              std::string_view icon) {
  return AddSmallButton(line, std::move(name), plate, label, icon).Size(kHalfLine.x, kHalfLine.y);
}

// One index picks the sprite, the key, the CoinColor and the place in colorButtons, so these four
// must keep the same order.
void AddColorButton(EditPanel& panel, int index) {
  const GameConfigEditor& config = gameConfigEditor();
  const auto button = AddImageButton(panel.object(), "Color" + std::to_string(index), "ui/field");
  // The index is captured by value because the caller's loop variable is gone by the time of a
  // click; the panel is captured by reference and sits on the button's parent.
  button.OnClick(panel, [&panel, index] { panel.ColorButtonClicked(index); });
  AddImage(button, "Chip", config.spritesCoin[index].name()).Size(56).At(0, 18);
  AddKeycap(button, EditPanel::kKeys[index]);

  auto& colorButton = button.Add<ColorButtonEditor>();
  colorButton.color = static_cast<CoinColor>(index);
  colorButton.countText = AddText(button, "Count", "", TextLook::kNumber.Sized(30).Colored(Palette::kProse))
                              .Size(96, 36)
                              .At(0, -33);
  panel.colorButtons.emplace_back(colorButton);
}

EditPanel& AddColorButtons(SceneObject& card) {
  const auto grid = Element(AddGroup(card, "Colors").Size(0).Add<GridLayoutGroup>());
  grid->cellSize = kColorButtonSize;
  grid->spacing = Vec2(kLineGap);
  // The column count is fixed and the rows follow from it: nine colours, for example, would take
  // three rows.
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->fitsContent = true;

  auto& panel = grid.Add<EditPanel>();
  for (int index = 0; index < kCoinColorCount; ++index) AddColorButton(panel, index);

  // This has to follow the loop, since front() needs at least one button. The mark starts out as a
  // child of the first colour.
  const auto mark = AddGroup(panel.colorButtons.front()->object(), "CheckMark");
  AddImage(mark, "Ring", "ui/ring").Tint(Palette::kInk).Size(68).At(0, -2);
  const auto badge = AddImage(mark, "Badge", "ui/badge_green").Size(46).At(-42, 22);
  AddImage(badge, "Check", "icon/check").Size(26).At(0, 2);
  panel.checkMark = mark;
  return panel;
}

void AddAddRemove(SceneObject& card) {
  constexpr std::string_view kAdding = "Adding coins";
  const auto button = AddSmallButton(card, "AddRemove", Plate::kGreen, kAdding, "icon/plus");
  AddKeycap(button, AddRemove::kKey);
  auto& addRemove = button.Add<AddRemove>();
  // In these three lists entry 0 belongs to adding and entry 1 to removing. The button is built
  // with the entries for adding, so the two must agree.
  addRemove.iconSprites = {Sprite("icon/plus"), Sprite("icon/minus")};
  addRemove.plateSprites = {Sprite(Plate::kGreen.sprite), Sprite(Plate::kRed.sprite)};
  addRemove.captions = {kAdding, "Removing coins"};
  // The lookup is by name and its result is used at once, so the button's picture must go on being
  // called "Icon".
  addRemove.icon = button.object().Find("Icon")->Get<Image>();
  addRemove.plate = button;
  addRemove.label = button.Inner<Text>();
  addRemove.label->style.outlineColor = Palette::kInk;  // it suits both plates
  button.OnClick(addRemove, &AddRemove::OnAddRemoveButtonClicked);
}

}  // namespace

void AddLevelCard(SceneObject& frame, LevelEditor& editor) {
  const auto card = AddCard(frame, "Level", {kLeft, 18}, {kWidth, 404});
  const auto first = AddLine(card);
  editor.levelNoInput = AddInputField(first, "LevelNumber", "Number").Size(kHalfLine.x, kLineHeight);
  editor.levelNoInput->allowedCharacters = "0123456789";  // the letters are shortcuts
  // Digits take one byte each, so the largest number that can be typed is 999999.
  editor.levelNoInput->byteLimit = 6;
  editor.toggleHardLevel = AddToggle(first, "Hard", "Hard").Size(kHalfLine.x, kLineHeight);

  auto& save = card.Add<SaveEditor>();
  const auto second = AddLine(card, kHalfLine.y);
  AddHalfButton(second, "Load", Plate::kBlue, "Load", "icon/folder")
      .OnClick(card.Add<LoadEditor>(), &LoadEditor::OnLoadButtonClicked);
  AddKeycap(AddHalfButton(second, "Save", Plate::kBlue, "Save", "icon/save")
                .OnClick(save, &SaveEditor::OnSaveButtonClicked),
            SaveEditor::kKey);

  auto& playTest = card.Add<PlayTest>();
  // The same SaveEditor that the Save button calls, which is why it is created before either line
  // of buttons.
  playTest.saveEditor = save;
  playTest.playTestScene = kPlayTestScene;
  const auto third = AddLine(card, kHalfLine.y);
  AddHalfButton(third, "Restart", Plate::kRed, "Restart", "icon/restart")
      .OnClick(card.Add<RestartEditor>(), &RestartEditor::RestartEditorButtonClicked);
  AddKeycap(AddHalfButton(third, "PlayTest", Plate::kOrange, "Play-test", "icon/play")
                .OnClick(playTest, &PlayTest::OnPlayTestButtonClicked),
            PlayTest::kKey);
}

void AddCoinsCard(SceneObject& frame, LevelEditor& editor) {
  const auto card = AddCard(frame, "Coins", {kLeft, 428}, {kWidth, 842});
  editor.editPanel = AddColorButtons(card);
  AddAddRemove(card);
  editor.toggleColorChange = AddToggle(card, "ColorChange", "Recolour a run");
  editor.toggleX5 = AddToggle(card, "X5", "Five at a time");
  editor.togglePrecise = AddToggle(card, "Precise", "Inside the pile");
}

}  // namespace tuppence
