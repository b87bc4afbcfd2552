#pragma once

#include "content/ui/kit.h"

namespace tuppence {

struct PriceButton {
  Element<Button> button;
  Element<Text> price;
};

// A wide button that says what it does on the left, and what that takes on the right: "Refill (coin) 300".
PriceButton AddPriceButton(SceneObject& parent, std::string name, const Plate& plate, std::string_view label,
                           std::string_view icon, std::string_view price = {});

}  // namespace tuppence
