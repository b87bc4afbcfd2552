#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "content/sdk/sdk_content.h"
#include "content/sdk/system_screen.h"
#include "engine/tween/motion.h"
#include "services/mediation/house_mediation_service.h"

namespace tuppence {
namespace {

using services::AdFormat;
using services::HouseAdvert;

constexpr std::string_view kLabel = "Placeholder advert";
constexpr float kRewardedSeconds = 5;
constexpr float kBannerHeight = 84;  // the HUD keeps this strip free

// Not the game's own blue, so that nobody takes an advert for a screen of the game.
constexpr Color kInterstitialColor = Rgb(0x0F8C8A);
constexpr Color kRewardedColor = Rgb(0xB02E78);

// Whole turns at a constant speed join up without a jump when the loop restarts. Unscaled time
// keeps it turning while the game's time stands still.
void Spin(SceneObject& object, float degrees, float seconds) {
  Tweens::LocalSpin(object, Vec3(0), {0, 0, degrees}, seconds)
      .SetEase(Ease::Linear)
      .SetLoops(kForever)
      .SetUnscaled();
}

// Coins of every colour wheel round the game's icon, staying upright.
void AddCoinWheel(SceneObject& parent) {
  // One coin for each sprite from chip/0 to chip/10; a larger count would ask for further sprites.
  constexpr int kCoins = 11;
  constexpr float kRadius = 350;
  constexpr float kTurnSeconds = 30;
  const auto wheel = AddGroup(parent, "Wheel");
  Spin(wheel, -360, kTurnSeconds);
  for (int i = 0; i < kCoins; ++i) {
    // The first coin is at the top and the rest follow clockwise, about 32.7 degrees apart.
    // Neighbouring centres are some 197 units apart, so coins of 140 do not touch.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCoins;
    const auto coin = AddImage(wheel, "Coin", fmt::format("chip/{}", i)).Size(140);
    // Takes as long as the wheel, in the opposite direction: when the wheel is at -90 degrees, the
    // coin is at 90 and the two cancel out.
    Spin(coin.At(kRadius * std::sin(angle), kRadius * std::cos(angle)), 360, kTurnSeconds);
  }
}

// What both full-screen formats show; returns the column.
Element<RectTransform> AddPoster(HouseAdvert& advert, Color color) {
  const auto [backdrop, column] = AddSystemScreen(advert.object(), color);
  const auto stage = AddGroup(column, "Stage").At(0, 10);
  Spin(AddImage(stage, "Rays", "fx/sunburst").Size(1040).Tint(Rgb(0xFFFFFF, 0.1f)), 360, 90);
  AddImage(stage, "Glow", "fx/glow").Size(1000).Tint(Rgb(0xFFFFFF, 0.4f));
  AddCoinWheel(stage);
  AddImageButton(stage, "AdvertLink", "app/icon").Size(380).OnClick(advert, &HouseAdvert::Click);
  AddImage(column, "Logo", "brand/logo").Size(640, 300).At(0, 610);
  AddText(column, "Slogan", "Tap. Sort. Fill every box!", TextLook::kTitle).Size(960, 110).At(0, -520);

  const auto tag = AddImage(column, "Tag", "ui/pill_dark").Size(420, 76).Pin(Anchor::kTopLeft, 250, -90);
  AddText(tag, "Label", kLabel, TextLook::kNumber.Sized(34)).Stretch(24, 4);
  // Calls the same Close as the large button at the bottom, with no sign of which was pressed, so
  // HouseAdvert can only go by its own state.
  AddIconButton(column, "CloseAdvert", Plate::kRed, "icon/close")
      .Size(108, 114)
      .Pin(Anchor::kTopRight, -94, -94)
      .OnClick(advert, &HouseAdvert::Close);
  return column;
}

void BuildInterstitial(SceneObject& root) {
  root.name = "InterstitialAdvert";
  auto& advert = root.Add<HouseAdvert>();
  AddButton(AddPoster(advert, kInterstitialColor), "LeaveAdvert", Plate::kGreen, "Back to the game")
      .Size(680, 160)
      .Pin(Anchor::kBottom, 0, 210)
      .OnClick(advert, &HouseAdvert::Close);
}

void BuildRewarded(SceneObject& root) {
  root.name = "RewardedAdvert";
  auto& advert = root.Add<HouseAdvert>();
  const auto column = AddPoster(advert, kRewardedColor);

  // Shares its place with the collect button below, which starts hidden; the two are to be shown
  // in turn.
  const auto waiting = AddGroup(column, "Waiting").Pin(Anchor::kBottom, 0, 210);
  const ProgressBar bar = AddProgressBar(waiting, "Progress");
  bar.track.Size(680, 80).At(0, 30);
  AddText(waiting, "Hint", "Watch to the end for your reward", TextLook::kSmall).Size(900, 70).At(0, -60);

  // The time, the bar and its label go to HouseAdvert together, as it is the one that counts down.
  advert.seconds = kRewardedSeconds;
  advert.progress = bar.fill;
  advert.countdown = bar.label;
  advert.whileWatching = waiting;
  advert.whenWatched = AddButton(column, "CollectAdvertReward", Plate::kGreen, "Collect reward", "icon/check")
                           .Size(680, 160)
                           .Pin(Anchor::kBottom, 0, 210)
                           .OnClick(advert, &HouseAdvert::Close)
                           .Hidden();
}

void BuildBanner(SceneObject& root) {
  root.name = "BannerAdvert";
  auto& advert = root.Add<HouseAdvert>();
  const auto strip = AddGroup(AddScreen(root, CanvasOrder::kBanner), "Banner");
  // Anchored to both bottom corners, the strip takes the screen's width, and the 0 in Size adds
  // nothing to it. With its centre at half its height, it rests on the bottom edge.
  strip.rect().SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight);
  strip.Size(0, kBannerHeight).At(0, kBannerHeight / 2);
  // The whole strip is the link, so it needs no button inside.
  auto& button = strip.Add<Button>();
  button.sinks = false;
  button.Clicked.Subscribe(advert, &HouseAdvert::Click);

  advert.background = AddFill(strip, "Background", kWhite);
  AddImage(strip, "Icon", "app/icon").Size(66).Pin(Anchor::kLeft, 70, 0);
  AddText(strip, "Slogan", "Tap. Sort. Fill every box!", TextLook::kBody.Sized(38).Aligned(Anchor::kLeft))
      .Size(580, 64)
      .Pin(Anchor::kLeft, 414, 0);
  const auto tag = AddWell(strip, "Tag").Size(320, 54).Pin(Anchor::kRight, -196, 0);
  AddText(tag, "Label", kLabel, TextLook::kCaption.Sized(27).Colored(Palette::kProse)).Stretch(12, 2);
}

}  // namespace

void RegisterHouseAdverts() {
  using services::HouseMediationService;
  Resources::AddTemplate(HouseMediationService::TemplatePath(AdFormat::Interstitial), BuildInterstitial);
  Resources::AddTemplate(HouseMediationService::TemplatePath(AdFormat::Rewarded), BuildRewarded);
  Resources::AddTemplate(HouseMediationService::TemplatePath(AdFormat::Banner), BuildBanner);
}

}  // namespace tuppence
