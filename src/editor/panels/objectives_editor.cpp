/*
 * Keeps the ordered list of objective boxes and its picture on the panel in step. The list is
 * rebuilt either from the coin counts on EditPanel's buttons or from the loaded level's colours,
 * and a drag reorders it through the sibling indices. Each of these paths ends in ShowOrder, which
 * writes the list's order back to the siblings and their numbers.
 */
#include "editor/panels/objectives_editor.h"

#include <algorithm>

#include "editor/game_config_editor.h"
#include "editor/level_editor.h"

namespace tuppence {

void ObjectiveElementEditor::Init(CoinColor boxColor) {
  color = boxColor;
  coinImage->sprite = gameConfigEditor().spritesCoin.at(static_cast<int>(color));
}

std::vector<CoinColor> ObjectivesEditor::colors() const {
  std::vector<CoinColor> found;
  for (const auto entry : objectivesList) found.push_back(entry->color);
  return found;
}

void ObjectivesEditor::UpdateObjectivesPanel() {
  // Must be read before the list is cleared, or the designer's order is lost. The counts on the
  // buttons have to be up to date by now.
  const std::vector<CoinColor> earlierOrder = colors();
  ClearObjectivesList();
  for (const auto button : LevelEditor::Instance->editPanel->colorButtons) {
    // One box for each started kBoxCapacity: a full box's worth of coins gives one, a single coin
    // more gives two, and none gives none.
    for (int boxed = 0; boxed < button->colorCount; boxed += kBoxCapacity) Append(button->color);
  }

  std::vector<Handle<ObjectiveElementEditor>> kept;
  // Each match is taken out of the list, so that a repeated colour claims a different box each
  // time. Earlier red, blue, red against new blue, blue, red keeps red and blue, skips the second
  // red, and ends as red, blue, blue.
  for (const CoinColor color : earlierOrder) {
    const int found = FindColorIndex(color);
    if (found < 0) continue;
    kept.push_back(objectivesList[found]);
    objectivesList.erase(objectivesList.begin() + found);
  }
  objectivesList.insert(objectivesList.begin(), kept.begin(), kept.end());
  ShowOrder();
}

void ObjectivesEditor::LoadObjectivesPanel() {
  ClearObjectivesList();
  for (const CoinColor color : BoardEditor::Instance->objectiveColors) Append(color);
  ShowOrder();
}

void ObjectivesEditor::UpdateListOrder() {
  std::ranges::sort(objectivesList, {}, [](auto entry) { return entry->object().siblingIndex(); });
  ShowOrder();
}

void ObjectivesEditor::ClearObjectivesList() {
  for (const auto entry : std::exchange(objectivesList, {})) Destroy(entry->object());
}

int ObjectivesEditor::FindColorIndex(CoinColor color) const {
  const auto found = std::ranges::find(objectivesList, color, [](auto entry) { return entry->color; });
  return found == objectivesList.end() ? -1 : static_cast<int>(found - objectivesList.begin());
}

void ObjectivesEditor::OnObjectivesClicked() {
  const bool shown = !frame->activeSelf();
  frame->SetActive(shown);
  arrow->object().SetLocalRotation(Euler(0, 0, shown ? 0 : 90));
}

void ObjectivesEditor::Append(CoinColor color) {
  auto& entry =
      Instantiate<ObjectiveElementEditor>(gameConfigEditor().objectiveElementPrefab, &*objectivesPanel);
  entry.Init(color);
  objectivesList.emplace_back(entry);
}

void ObjectivesEditor::ShowOrder() const {
  // The sibling index counts from 0 and the text from 1, so the increment waits until the text is
  // made.
  for (int place = 0; const auto entry : objectivesList) {
    entry->object().SetSiblingIndex(place);
    entry->placeText->SetText(std::to_string(++place));
  }
}

}  // namespace tuppence
