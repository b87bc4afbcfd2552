/*
 * Builds the two counters of the top bar, lives and coins, for the HUD and for popups. Both start
 * from AddCounter, which draws the pill and returns its parts; each function then adds its own
 * component and binds those parts to it. Unless the caller declines, LeadToShop turns the whole
 * counter into a button with a plus badge.
 */
#include "content/meta/counters.h"

#include "content/meta/flourishes.h"
#include "content/ui/kit.h"
#include "content/ui/theme.h"
#include "game/meta/level/level.h"

namespace tuppence {
namespace {

constexpr float kIconX = 44;  // from the left edge

// Callers unpack this by position as root, icon and figure, so the order of the fields matters.
struct Counter {
  Element<RectTransform> root;
  Element<Image> icon;
  Element<Text> figure;
};

// A dark pill with an icon over its left end.
Counter AddCounter(SceneObject& column, std::string name, std::string_view icon, float x, float width) {
  const auto root = AddGroup(column, std::move(name)).Size(width, 96).Pin(Anchor::kTop, x, kTopBarY);
  // The rim sets the pill off from the backdrop of a popup.
  AddImage(root, "Rim", "ui/rounded").Tint(Palette::kSkyTop).Inset(kIconX - 13, 9, -3, 9)->spriteScale = 1.3f;
  // The rim reaches 3 further than the pill on every side, which leaves an even outline.
  AddImage(root, "Pill", "ui/pill_dark").Inset(kIconX - 10, 12, 0, 12);
  // The icon is 96 wide around 44 and so ends at 92; the figure starts at 44 + 52 = 96, just clear
  // of it.
  const auto figure = AddText(root, "Figure", "", TextLook::kNumber).Inset(kIconX + 52, 18, 20, 18);
  // The icon is created last so that it lies over the end of the pill.
  return {root, AddImage(root, "Icon", icon).Size(96).Pin(Anchor::kLeft, kIconX), figure};
}

// A template because the click goes to a method of the widget itself; a type used here needs an
// IAPButtonClicked.
template <class Widget>
void LeadToShop(Element<RectTransform> root, Widget& widget) {
  Element(root.Add<Button>()).OnClick(widget, &Widget::IAPButtonClicked);
  const auto badge = AddImage(root, "Plus", "ui/badge_green").Size(42).Pin(Anchor::kLeft, kIconX + 33, -31);
  AddImage(badge, "Sign", "icon/plus").Stretch(9, 9);
}

}  // namespace

Element<Life> AddLifeWidget(SceneObject& column, Level& level, bool leadsToShop) {
  const auto [root, icon, figure] = AddCounter(column, "Lives", "icon/heart", -388, 256);
  Life& life = root.Add<Life>();
  life.level = level;
  life.hudWidget = level.life;  // none while the HUD makes its own, which comes first
  figure->SetText("--:--");     // until the time is known
  life.livesTimerText = figure;
  life.iconRect = icon;
  life.livesText = AddText(icon, "Count", "", TextLook::kSmall.Sized(46)).Size(70, 64).At(0, 4);
  // Covers the heart completely and stays hidden until it is wanted in place of the count.
  life.heartInfinity = AddImage(icon, "Infinity", "icon/heart_infinite").Stretch().Hidden();
  life.lifePS = AddStarBurst(icon, Palette::kRed);
  if (leadsToShop) LeadToShop(root, life);
  return Element(life);
}

Element<MoneyBar> AddMoneyBar(SceneObject& column, bool leadsToShop) {
  const auto [root, icon, figure] = AddCounter(column, "Coins", "icon/coin", 283, 240);
  MoneyBar& bar = root.Add<MoneyBar>();
  bar.moneyText = figure;
  bar.iconRect = icon;
  // Four stars per burst here, against the default of twelve that the lives use.
  bar.moneyPS = AddStarBurst(icon, Palette::kGold, 4);
  if (leadsToShop) LeadToShop(root, bar);
  return Element(bar);
}

}  // namespace tuppence
