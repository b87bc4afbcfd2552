#include "content/tutorial/tutorial_content.h"

#include "content/ui/kit.h"
#include "engine/tween/motion.h"
#include "game/board/tutorial/ftue.h"
#include "game/board/tutorial/hand.h"

namespace tuppence {
namespace {

// What shows of the waiting box, from the screen's centre.
constexpr Rect kNextBox{{-516, 538}, {-312, 766}};
constexpr float kFrameOverlap = 22;
constexpr float kBeyondScreen = 20000;
constexpr Color kShade = Palette::kBackdrop.WithAlpha(0.5f);
// Hints stress words in greys and slate blues too, which need a darker outline than the usual ink.
constexpr TextLook kHintLook{{.size = 60, .wraps = true, .outline = 0.085f, .outlineColor = Rgb(0x05061A)}};

void Pulse(SceneObject& object, float scale) {
  constexpr float kSeconds = 0.6f;
  Tweens::Scale(object, scale, kSeconds).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

Element<Image> AddOver(SceneObject& parent, std::string name, Sprite sprite, Rect area) {
  const auto group = AddGroup(parent, std::move(name)).Size(area.size().x, area.size().y);
  return Element(group.At(area.center().x, area.center().y).Add<Image>(sprite));
}

void AddHighlight(FTUE& ftue, SceneObject& stage) {
  const auto plane = AddGroup(stage, "Shade").Stretch().Hidden();
  const auto [low, high] = kNextBox;
  for (const Rect side :
       {Rect{Vec2(-kBeyondScreen), {kBeyondScreen, low.y}},
        Rect{{-kBeyondScreen, high.y}, Vec2(kBeyondScreen)}, Rect{{-kBeyondScreen, low.y}, {low.x, high.y}},
        Rect{{high.x, low.y}, {kBeyondScreen, high.y}}}) {
    AddOver(plane, "Side", {}, side).Tint(kShade);
  }
  ftue.ftue11Plane = plane;
  ftue.continuePrompt =
      AddText(plane, "Continue", "Tap to continue", TextLook::kLabel).Pin(Anchor::kBottom, 0, 400).Hidden();
  Pulse(*ftue.continuePrompt, 1.08f);

  ftue.ftueBox =
      AddOver(stage, "Frame", Sprite("tutorial/frame"), {low - kFrameOverlap, high + kFrameOverlap}).Hidden();
  Pulse(*ftue.ftueBox, 1.03f);
}

void AddHintBox(FTUE& ftue, SceneObject& stage) {
  const auto hint = AddGroup(stage, "Hint").Pivot(Anchor::kTop);
  ftue.textRect = hint.Pin(Anchor::kBottom, ftue.defaultTextPos.x, ftue.defaultTextPos.y);
  // Short of the bottom edge, into which the tallest pile reaches while the next box is explained.
  const auto box = AddImage(hint, "Box", "ui/hint_box").Inset(14, 0, 14, 30);
  // Room for two lines: a long hint shrinks rather than take a third.
  ftue.infoText = AddText(box, "Text", "", kHintLook).Inset(26, 38, 26, 52);
}

void AddHand(FTUE& ftue, SceneObject& stage) {
  const auto holder = AddGroup(stage, "Hand");
  auto& hand = holder.Add<Hand>();
  hand.rippleParticle = AddImage(holder, "Ripple", "tutorial/ripple");
  hand.selfRect = AddImage(holder, "Glove", "tutorial/hand").Pivot(Anchor::kBottom).Turn(-24);
  ftue.handRect = holder;
}

}  // namespace

void AddTutorial(SceneObject& mainHUD) {
  SceneObject& root = SceneObject::Create("FTUE");
  root.Add<Canvas>(CanvasOrder::kTutorial);
  auto& ftue = root.Add<FTUE>();
  ftue.mainHUD = mainHUD;

  // Centred like the table, so that everything keeps its place among the piles on a screen of any shape.
  const auto stage = AddGroup(root, "Stage").Size(kReferenceSize.x, kReferenceSize.y);
  AddHighlight(ftue, stage);
  AddHintBox(ftue, stage);
  AddHand(ftue, stage);
}

}  // namespace tuppence
