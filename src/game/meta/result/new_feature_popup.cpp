/*
 * Shows a feature's icon and name once for each clearing of a stored flag, which Show tests first
 * and sets last.
 */
#include "game/meta/result/new_feature_popup.h"

#include "engine/io/prefs.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr std::string_view kShowedKey = "NewFeature";

}  // namespace

bool NewFeaturePopup::newFeatureShowed() { return Prefs::GetBool(kShowedKey); }
void NewFeaturePopup::SetNewFeatureShowed(bool showed) { Prefs::SetBool(kShowedKey, showed); }

void NewFeaturePopup::Show(const Feature& feature) {
  if (newFeatureShowed()) return;
  auto& popup = Create<NewFeaturePopup>("NewFeaturePopup");
  popup.object().name = "New Feature Popup";
  popup.icon->sprite = feature.icon;
  popup.nameText->SetText(feature.name);
  popup.Open({.fromScale = 1});  // its pieces make their own entrance
  // Set on opening, not on closing, so the popup counts as shown even if the player quits while it
  // is up.
  SetNewFeatureShowed(true);
}

void NewFeaturePopup::HideScreen() {
  Sounds::Play(SoundType::Button);
  Close({.pausesUntilGone = true});
}

}  // namespace tuppence
