#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/levels/coin_kinds.h"

namespace tuppence {

// One objective box in the list.
class ObjectiveElementEditor final : public Component {
 public:
  void Init(CoinColor boxColor);

  CoinColor color = CoinColor::BlueLight;
  Handle<Image> coinImage;
  Handle<Text> placeText;  // its place in the order, from 1
};

// The level's objectives. Which boxes there are follows from the coins; their order is the designer's.
class ObjectivesEditor final : public Component {
 public:
  std::vector<CoinColor> colors() const;

  // Boxes that are still needed keep their order, and new ones follow in the order of the colours.
  void UpdateObjectivesPanel();
  // The loaded file's list, whether or not it matches the coins.
  void LoadObjectivesPanel();
  // Takes the order from the screen, after a drag.
  void UpdateListOrder();
  void ClearObjectivesList();
  // The first entry of that colour, or -1.
  int FindColorIndex(CoinColor color) const;

  void OnObjectivesClicked();

  Handle<SceneObject> objectivesPanel;  // the parent of the entries
  Handle<SceneObject> frame;            // the panel with all that surrounds it
  Handle<Image> arrow;                  // points down at the panel, and aside while that is hidden
  std::vector<Handle<ObjectiveElementEditor>> objectivesList;

 private:
  void Append(CoinColor color);
  void ShowOrder() const;
};

}  // namespace tuppence
