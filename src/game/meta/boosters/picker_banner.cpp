/*
 * Reshapes the coin picker's button into a wide banner and back, by tweens that run side by side.
 * The booster's own icon, count panel and animator are used, so both components act on the same
 * objects.
 */
#include "game/meta/boosters/picker_banner.h"

#include "engine/tween/motion.h"
#include "engine/ui/ui_tweens.h"
#include "game/meta/boosters/booster.h"

namespace tuppence {
namespace {

constexpr float kChangeSeconds = 0.5f;
constexpr float kHalfway = kChangeSeconds / 2;
constexpr float kExitSeconds = 0.2f;
constexpr float kTextSeconds = 0.3f;
constexpr float kTextDelay = 0.15f;
constexpr float kBannerIconX = -360;
constexpr float kBannerIconSide = 96;

void Grow(SceneObject& piece, float seconds, float delay) {
  // Activated first, so that the growth is visible. It starts from the current scale, which is 0
  // after a Shrink.
  piece.SetActive(true);
  Tweens::Scale(piece, 1, seconds).SetDelay(delay);
}

void Shrink(SceneObject& piece, float seconds) {
  Tweens::Scale(piece, 0, seconds).OnComplete(piece, [&piece] { piece.SetActive(false); });
}

}  // namespace

Tween PickerBanner::Unfold(bool hasCoinsToCollect) {
  // The count is gone at 0.25 seconds, and the text and exit button are full-sized at 0.45. The
  // returned tween lasts 0.5, so its end covers them all.
  Tweens::Scale(*booster->countPanel, 0, kHalfway);
  Grow(*exitButton, kExitSeconds, kHalfway);
  Grow(descText->object(), kTextSeconds, kTextDelay);
  ShowCoinsToCollect(hasCoinsToCollect);
  return Reshape(kBannerSize, kBannerIconX, kBannerIconSide);
}

void PickerBanner::ShowCoinsToCollect(bool hasCoinsToCollect) {
  descText->SetText(hasCoinsToCollect ? "TAP ON COINS TO COLLECT" : "NO COINS TO COLLECT");
  ShowDisabled(!hasCoinsToCollect);
}

Tween PickerBanner::Fold() {
  // Waits out the first half, so the count returns between 0.25 and 0.5 seconds, after the exit
  // button has shrunk.
  Tweens::Scale(*booster->countPanel, 1, kHalfway).SetDelay(kHalfway);
  Shrink(*exitButton, kExitSeconds);
  Shrink(descText->object(), kTextSeconds);
  ShowDisabled(false);
  return Reshape(kButtonSize, 0, kIconSide);
}

void PickerBanner::ShowDisabled(bool isDisabled) {
  booster->animator->SetBool("IsDisabled", isDisabled);
  booster->animator->SetTrigger(isDisabled ? "Disabled" : "Normal");
}

Tween PickerBanner::Reshape(Vec2 size, float iconX, float iconSide) {
  Tweens::Resize(RectTransform::Of(object()), size, kChangeSeconds);
  RectTransform& icon = booster->boosterIcon->rectTransform();
  Tweens::Resize(icon, Vec2(iconSide), kChangeSeconds);
  // Only x moves. All three tweens last equally long, so this one can stand for the whole change.
  return Tweens::AnchoredMove(icon, {iconX, icon.anchoredPosition().y}, kChangeSeconds);
}

}  // namespace tuppence
