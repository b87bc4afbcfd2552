#pragma once

#include <array>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tuppence {

// Switches between adding coins and removing them.
class AddRemove final : public Component {
 public:
  static constexpr std::string_view kKey = "space";

  void Update() override;
  void OnAddRemoveButtonClicked();

  // Each for adding, then for removing.
  std::array<Sprite, 2> iconSprites;
  std::array<Sprite, 2> plateSprites;
  std::array<std::string_view, 2> captions;

  Handle<Image> icon;
  Handle<Image> plate;
  Handle<Text> label;
};

}  // namespace tuppence
