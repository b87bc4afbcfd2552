/*
 * Holds one builder per widget template; each fills the root object it is given and wires the
 * parts into the widget's fields. RegisterWidgetTemplates hands the builders to Resources under
 * the names by which they are asked for. AddSpinner is open to other callers too, and the purchase
 * panel is built with it.
 */
#include "content/ui/widget_templates.h"

#include "content/ui/kit.h"
#include "engine/scene/resources.h"
#include "game/widgets/floating_text.h"
#include "game/widgets/radial_progress.h"
#include "game/widgets/scene_transition.h"

namespace tuppence {
namespace {

void BuildSceneTransition(SceneObject& root) {
  root.Add<Canvas>(CanvasOrder::kTransition);
  // The fill starts out clear, yet it blocks presses from the start.
  root.Add<SceneTransition>().image = AddFill(root, "Fade", kClear).Blocking();
}

void BuildFloatingText(SceneObject& root) {
  auto& floating = root.Add<FloatingText>();
  floating.rect = root.Add<RectTransform>(Vec2(600, 90));
  floating.floatingText = root.Add<Text>("", TextLook::kLabel.style);
}

void BuildPurchaseProcessingPanel(SceneObject& root) {
  root.Add<Canvas>(CanvasOrder::kWaiting);
  AddFill(root, "Backdrop", Palette::kBackdrop).Blocking();
  root.Add<PurchaseProcessingPanel>().radialProgressCircleWidget = AddSpinner(root, "Spinner").At(0, 50);
  AddText(root, "Label", "Please wait", TextLook::kLabel).At(0, -120);
}

// A turntable with a dot on the ring, which rounds off one end of the arc.
Element<RectTransform> AddSpinnerHandle(SceneObject& spinner, std::string name) {
  const auto handle = AddGroup(spinner, std::move(name)).Stretch();
  // Measured from the band of the ring sprite.
  constexpr Vec2 kDotCenter{0.5f, 0.5f + 57.f / 128};
  constexpr float kDotRadius = 6.f / 128;
  // The anchors are fractions of the spinner, so with a size of 0 they alone set the dot's extent
  // and it scales along. Vertically it spans (64 + 57 - 6) / 128 = 0.90 to (64 + 57 + 6) / 128 =
  // 0.99, which on a spinner of 180 makes a dot about 17 across.
  AddImage(handle, "Dot", "ui/circle")
      .Tint(Palette::kGold)
      .Size(0)
      .rect()
      .SetAnchors(kDotCenter - kDotRadius, kDotCenter + kDotRadius);
  return handle;
}

}  // namespace

void RegisterWidgetTemplates() {
  Resources::AddTemplate("SceneTransition", BuildSceneTransition);
  Resources::AddTemplate("FloatingText", BuildFloatingText);
  Resources::AddTemplate("PurchaseProcessingPanel", BuildPurchaseProcessingPanel);
}

Element<RadialProgressCircleWidget> AddSpinner(SceneObject& parent, std::string name) {
  // The same ring sprite serves twice: faint and whole as the track, gold and partly filled as the
  // arc above it.
  const auto track = AddImage(parent, std::move(name), "ui/ring").Tint(kWhite.WithAlpha(0.18f)).Size(180);
  const auto arc = AddImage(track, "Arc", "ui/ring").Tint(Palette::kGold).Stretch();
  arc->type = Image::Type::RadialFill;
  arc->fillAmount = 0;

  auto& spinner = track.Add<RadialProgressCircleWidget>();
  spinner.circleFillImage = arc;
  spinner.leftFillHandler = AddSpinnerHandle(track, "LeftHandle");
  spinner.rightFillHandler = AddSpinnerHandle(track, "RightHandle");
  // The widget sits on the track, so placing the returned element moves the arc and both handles
  // with it.
  return Element(spinner);
}

}  // namespace tuppence
