/*
 * Builds the row of booster buttons at the foot of the game screen and the banner that the coin
 * picker's button unfolds into. Every button carries a Booster, which gets the icon, lock, badges,
 * sparkles and animator it has to control. AddBoosterButtons fills level.boosters and passes on
 * the board and the level, so level.board must be set before the call. The banner comes last, as
 * it is added to a button that already exists.
 */
#include "content/meta/flourishes.h"
#include "content/meta/meta_content.h"
#include "content/ui/kit.h"
#include "content/ui/theme.h"
#include "game/foundation/booster_kind.h"
#include "game/meta/boosters/booster.h"
#include "game/meta/boosters/picker_banner.h"
#include "game/meta/level/level.h"

namespace tuppence {
namespace {

constexpr Vec2 kSize = PickerBanner::kButtonSize;
// The three buttons span what the banner will.
constexpr float kPitch = (PickerBanner::kBannerSize.x - kSize.x) / 2;
// Height kept free at the bottom of the column, below the row.
constexpr float kAdvertStrip = 110;
constexpr float kRowScale = 0.9f;  // so that the row fits between that strip and the tray
constexpr float kFaceY = 6;        // the middle of a plate's face
// Indexed by the number of the BoosterType, so the order has to follow that enum.
constexpr std::array<int, kBoosterTypeCount> kUnlockLevels{7, 9, 13};

// The states hold references to the button and its icon. Both must live as long as the animator,
// which is itself a component of that button.
std::vector<AnimatorState> ButtonStates(SceneObject& button, Image& icon) {
  const auto pose = [&button, &icon](float scale, float iconAlpha) {
    button.SetLocalScale(scale);
    icon.color.a = iconAlpha;
  };
  // At the end of the fade the icon keeps 1 - 0.55 = 0.45 of its opacity, and halfway 0.725. The
  // scale is set to 1 as well, so a button that was hidden shows again.
  const auto fade = [pose](float t) { pose(1, 1 - 0.55f * t); };
  // Easings of the Back kind overshoot. On hiding, t first dips below 0 and the button swells a
  // little before it shrinks; on revealing, the same dip would give a negative scale and mirror
  // the button, hence the max with 0.
  return {
      {"Normal", "Normal", 0, Ease::Linear, false, [pose](float) { pose(1, 1); }},
      {"Hidden", "Hidden", 0.2f, Ease::InBack, false, [&button](float t) { button.SetLocalScale(1 - t); }},
      {"Revealed", "Revealed", 0.45f, Ease::InOutBack, false,
       [&button](float t) { button.SetLocalScale(std::max(t, 0.f)); }},
      {"Disabled", "Disabled", 0.2f, Ease::OutQuad, false, fade},
      {"Idle banner", "IsDisabled", 0.2f, Ease::OutQuad, false, fade}};
}

void AddLock(Booster& booster, SceneObject& button) {
  const auto lock = AddGroup(button, "Lock").Stretch().Hidden();
  AddImage(lock, "Icon", "icon/lock").Size(78).At(0, 30);
  booster.lockLevelText = AddText(lock, "Level", "", TextLook::kSmall.Sized(36)).Size(210, 48).At(0, -32);
  booster.lockPanel = lock;
}

Booster& AddBooster(SceneObject& row, BoosterType type) {
  const int index = static_cast<int>(type);
  // The middle button sits at the row's centre: indices 0, 1 and 2 give -kPitch, 0 and +kPitch.
  const auto button = AddImageButton(row, std::string(BoosterKind::Of(type).id), Plate::kBlue.sprite)
                          .Size(kSize.x, kSize.y)
                          .At(kPitch * static_cast<float>(index - 1), 0);
  auto& booster = button.Add<Booster>();
  booster.type = type;
  booster.unlockLevel = kUnlockLevels[index];
  booster.button = button.OnClick(booster, &Booster::OnBoosterClick);
  booster.boosterIcon =
      AddGroup(button, "Icon").Size(PickerBanner::kIconSide).At(0, kFaceY).Hidden().Add<Image>();
  // The icon has to exist by now, since the states keep a reference to it.
  booster.animator = button.Add<Animator>(ButtonStates(button, *booster.boosterIcon));
  AddLock(booster, button);

  const auto count = AddBadge(button, "Stock", "").Hidden();
  booster.countPanel = count;
  booster.countText = count.Inner<Text>();
  const auto plus = AddBadge(button, "Plus", "", "ui/badge_green").Hidden();
  AddImage(plus, "Sign", "icon/plus").Stretch(16, 16);
  booster.plusIcon = plus;
  booster.sparklePS = AddStarBurst(button, Palette::kGold, 16);
  return booster;
}

PickerBanner& AddBanner(Booster& picker) {
  // Held by its right edge, it unfolds over the other two buttons.
  const auto button = Element(*picker.button);
  // Read before the pivot changes. The right edge lies half a width from the centre, so moving the
  // pivot there along with the position leaves the button where it was, and any later growth goes
  // to the left.
  const Vec2 centre = button.rect().anchoredPosition();
  button.Pivot(Anchor::kRight).At(centre.x + kSize.x / 2, centre.y);

  auto& banner = button.Add<PickerBanner>();
  banner.booster = picker;
  // Hidden and at scale 0, like the exit badge, so neither shows while the banner is still an
  // ordinary button.
  banner.descText =
      AddText(button, "Hint", "", TextLook::kSmall.Sized(44)).Inset(118, 20, 40, 32).Scale(0).Hidden();
  const auto exit = AddBadge(button, "Exit", "").Scale(0).Hidden();
  AddImage(exit, "Sign", "icon/close").Stretch(17, 17);
  banner.exitButton = exit;
  return banner;
}

}  // namespace

void AddBoosterButtons(Level& level, SceneObject& column) {
  const auto row = AddGroup(column, "Boosters").Scale(kRowScale);
  // The row is pinned by its centre, so half the scaled height is added to the strip. A plate 200
  // high would shrink to 180 and have its centre at 110 + 90 = 200, with its lower edge exactly on
  // the strip.
  row.Pin(Anchor::kBottom, 0, kAdvertStrip + kRowScale * kSize.y / 2);
  for (int i = 0; i < kBoosterTypeCount; ++i) {
    level.boosters[i] = AddBooster(row, static_cast<BoosterType>(i));
    level.boosters[i]->board = level.board;
    level.boosters[i]->level = level;
  }
  // This looks up a booster that the loop has just stored, so it cannot move above it.
  level.pickerBanner = AddBanner(level.booster(BoosterType::CoinPicker));
}

}  // namespace tuppence
