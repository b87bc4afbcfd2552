/*
 * Builds a wide button whose label keeps clear of a tinted tag on the right that holds an icon and
 * a price.
 */
#include "content/meta/price_button.h"

#include "content/ui/theme.h"

namespace tuppence {

PriceButton AddPriceButton(SceneObject& parent, std::string name, const Plate& plate, std::string_view label,
                           std::string_view icon, std::string_view price) {
  constexpr float kTagWidth = 236;
  constexpr float kMargin = 24;
  const auto button = AddButton(parent, std::move(name), plate, label).Size(720, 150);
  // The label ends at 720 - 272 = 448, which is 12 short of the tag's left edge at 720 - 24 - 236
  // = 460.
  button.Inner<Text>().Inset(kMargin + 8, 0, kTagWidth + kMargin + 12, 12);

  const auto tag = AddImage(button, "Tag", "ui/rounded")
                       .Tint(plate.outline.WithAlpha(0.45f))
                       .Size(kTagWidth, 92)
                       .Pin(Anchor::kRight, -kMargin - kTagWidth / 2, 8);
  AddImage(tag, "Icon", icon).Size(74).Pin(Anchor::kLeft, 48);
  const TextLook look = TextLook::kLabel.Sized(54).Outlined(plate.outline);
  return {button, AddText(tag, "Price", price, look).Inset(88, 0, 14, 0)};
}

}  // namespace tuppence
