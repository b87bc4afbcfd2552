#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"
#include "game/levels/coin_kinds.h"

namespace tuppence {

class ColorButtonEditor final : public Component {
 public:
  CoinColor color = CoinColor::BlueLight;
  int colorCount = 0;  // on the piles and in the tunnels
  Handle<Text> countText;
};

// The colour buttons, which also show how many coins of each colour the level holds.
class EditPanel final : public Component {
 public:
  static constexpr std::array<std::string_view, kCoinColorCount> kKeys{"1", "2", "3", "4", "5", "6",
                                                                       "7", "8", "9", "0", "-"};

  void Start() override;
  void Update() override;

  void ColorButtonClicked(int index);
  void UpdateButtonData(int index);
  void UpdateAllButtonData();

  Handle<SceneObject> checkMark;
  std::vector<Handle<ColorButtonEditor>> colorButtons;  // by CoinColor
};

}  // namespace tuppence
