/*
 * Lays out the winning side of the result popup: the coins earned, the progress towards the next
 * feature, a dial of reward factors, and buttons to collect or to watch an advert. The small
 * builders each add one block to the card and return the part that ResultPopup has to change
 * later. AddWinLayout stores those parts in the popup and connects the buttons, and the whole area
 * starts hidden.
 */
#include <fmt/core.h>

#include "content/meta/flourishes.h"
#include "content/meta/result_layouts.h"
#include "content/ui/theme.h"
#include "game/meta/level/rewarded_offer.h"
#include "game/meta/result/feature_progress.h"
#include "game/meta/result/result_popup.h"
#include "game/meta/result/reward_dial.h"

namespace tuppence {
namespace {

Element<Text> AddReward(SceneObject& panel) {
  const auto reward = AddGroup(panel, "Reward").Size(760, 396);
  const auto prize = AddGroup(reward, "Prize").Size(320, 260).At(0, 18);
  AddSunburst(prize, 400, Palette::kGold.WithAlpha(0.42f));
  AddImage(prize, "Coins", "result/coins");
  AddSparkles(prize, 4);
  // Only the amount is returned, as the rest of the block stays as it is.
  return AddText(reward, "Amount", "", TextLook::kDisplay).At(0, -146);
}

// Thrown upwards.
ParticleSettings Confetti(int count, float spread, FloatRange speed) {
  return {.sprite = Sprite("fx/confetti"),
          .colors = {Palette::kGold, Palette::kRed, Palette::kGreen, Palette::kBlue, Palette::kOrange},
          .burst = count,
          .direction = {0, 1, 0},
          .spread = spread,
          .speed = speed,
          .gravity = {0, -1100, 0},
          .drag = 0.9f,
          .lifetime = {1.2f, 2.2f},
          .size = {26, 40},
          .spin = {-300, 300},
          .flutter = 2};
}

// A star that pops, in a shower of confetti.
Animator& AddFirework(SceneObject& parent, float x, float y) {
  const auto firework = AddGroup(parent, "Firework").At(x, y).Hidden();
  // The animation below refers to this image, which is a child of the firework and so goes when
  // the firework does.
  Image& star = *AddImage(firework, "Star", "fx/star").Size(150).Tint(Palette::kGold);
  firework.Add<ParticleSystem>(Confetti(36, 75, {500, 1200}));
  // The star grows, turns and fades at once: at t = 0.5 its scale is 0.75 and its alpha 0.75, and
  // at 1 it is 1.5 times its size and invisible.
  const auto pop = [&star](float t) {
    star.object().SetLocalScale(1.5f * t).SetLocalRotation(Euler(0, 0, 70 * t));
    star.color.a = 1 - t * t;
  };
  return firework.Add<Animator>(std::vector<AnimatorState>{{"Pop", "", 0.55f, Ease::OutQuad, false, pop}});
}

FeatureProgress& AddFeatureProgress(SceneObject& panel) {
  const auto area = AddGroup(panel, "NextFeature").Size(760, 112);
  auto& progress = area.Add<FeatureProgress>();
  const ProgressBar bar = AddProgressBar(area, "Bar");
  bar.track.Size(620, 58).At(-32, 0);
  progress.featureSlider = bar.fill;
  progress.sliderText = bar.label;
  const auto tile = AddImage(area, "Tile", Plate::kYellow.sprite).Size(124, 132).At(292, -4);
  progress.featureSprite = AddGroup(tile, "Feature").Size(104).At(0, 7).Add<Image>();
  progress.particles = {AddFirework(area, 292, 10), AddFirework(area, -270, 60), AddFirework(area, 20, 30)};
  return progress;
}

RewardDial& AddDial(SceneObject& panel) {
  constexpr float kLabelRadius = 236;  // the middle of the band
  const auto area = AddGroup(panel, "Dial").Size(760, 384);
  auto& dial = area.Add<RewardDial>();
  // A point without size, the centre of the dial: the labels and the arrow are placed around it.
  const auto hub = AddGroup(area, "Hub").Size(0).Pin(Anchor::kBottom, 0, 62);
  AddImage(hub, "Band", "result/dial").Pivot(Anchor::kBottom).At(0, 0);

  float zoneEnd = RewardDial::kReach;
  for (std::size_t i = 0; i < RewardDial::kZones.size(); ++i) {
    const RewardDial::Zone& zone = RewardDial::kZones[i];
    // A zone reaches from zone.from up to where the one before it began, so kZones must run
    // downwards from kReach. The exchange yields the old end and leaves zone.from as the next one.
    // A zone from 20 with its end at 50 would get its label at 35 degrees.
    const float middle = glm::radians((std::exchange(zoneEnd, zone.from) + zone.from) / 2);
    // A factor of 3 gets the largest text, any other from 2 up gets 39, and smaller ones 31.
    const float size = zone.factor == 3 ? 52 : zone.factor >= 2 ? 39 : 31;
    dial.rewardFactorTexts[i] =
        AddText(hub, "Factor", fmt::format("x{}", zone.factor), TextLook::kSmall.Sized(size))
            .Size(130, 70)
            .At(-kLabelRadius * std::sin(middle), kLabelRadius * std::cos(middle));
  }
  // Turns about a point 44/240 up its own height, set on the hub. It starts at kReach, the end
  // where the first zone lies.
  dial.arrow =
      AddImage(hub, "Arrow", "result/arrow").Pivot({0.5f, 44.f / 240}).At(0, 0).Turn(RewardDial::kReach);
  return dial;
}

Element<Button> AddAdvertButton(SceneObject& row) {
  const auto button = AddButton(row, "WatchAdvert", Plate::kGreen, "", "icon/video");
  AddImage(button, "Coin", "icon/coin").Size(72).At(-4, 6);
  // The wide left inset keeps the label clear of the two icons.
  button.Inner<Text>().Inset(214, 0, 22, 12);
  return button;
}

}  // namespace

void AddWinLayout(ResultPopup& popup) {
  const auto area = AddGroup(*popup.insideBgr, "Win").Hidden();
  popup.successArea = area;
  AddGroup(area, "Confetti").Add<ParticleSystem>(Confetti(120, 45, {1900, 3800}));
  const auto [panel, title] = AddResultPanel(area, "Card", Plate::kOrangeRibbon);
  popup.successTitleText = title;
  popup.normalRewardText = AddReward(panel);
  popup.newFeatureArea = AddFeatureProgress(panel);
  popup.rewardedBar = AddDial(panel);

  const auto row = AddRow(panel, "Buttons", 60).Size(800, 170);
  const auto collect = AddButton(row, "Collect", Plate::kBlue, "Collect");
  const auto watch = AddAdvertButton(row);
  popup.claimButton = collect.OnClick(popup, &ResultPopup::OnRestartClick);
  popup.rewardedButton = watch.OnClick(popup, &ResultPopup::OnAdButtonClick);
  popup.adRewardText = watch.Inner<Text>();
  // Sits on the popup's own object, not on the win area, which is hidden at first.
  popup.advert = popup.object().Add<RewardedOffer>();
  popup.advert->button = watch;
  popup.advert->alternative = collect;
}

}  // namespace tuppence
