/*
 * Builds the question about using play data for adverts and registers it under the name that the
 * SDK's consent initializer declares. The looks are made here, while the SDK's PrePermissionPopup
 * gets the panel, the text, both buttons and the animations to work with.
 */
#include "content/sdk/sdk_content.h"
#include "content/sdk/system_screen.h"
#include "sdk/consent/consent_initializer.h"
#include "sdk/consent/pre_permission_popup.h"

namespace tuppence {
namespace {

constexpr std::string_view kQuestion =
    "Adverts keep Tuppence free. May we use your play data to choose adverts that suit you?";

void BuildConsentPopup(SceneObject& root) {
  // Inactive while it is put together, so that no component is enabled before its fields are set.
  // Nothing here activates it again.
  root.SetActive(false);
  const auto [backdrop, column] = AddSystemScreen(root, Palette::kBackdrop);
  const auto panel = AddImage(column, "Panel", "ui/panel").Size(900, 960);
  AddPlate(panel, "Ribbon", Plate::kBlueRibbon, "Your Privacy", TextLook::kTitle)
      .Size(820, 160)
      .Pin(Anchor::kTop, 0, -20);
  AddImage(panel, "Halo", "ui/circle").Size(240).At(0, 215).Tint(Palette::kWell);
  AddImage(panel, "Lock", "icon/lock").Size(170).At(0, 220);

  auto& popup = root.Add<mosk::PrePermissionPopup>();
  popup.animParent = panel;
  // Grows from 0 to 1 and overshoots a little before it settles; closing swells slightly first,
  // then shrinks to 0.
  popup.openAnim = {{{0, 0}, {1, 1, Ease::OutBack}}};
  popup.closeAnim = {{{0, 1}, {1, 0, Ease::InBack}}};
  popup.text = AddText(panel, "Question", kQuestion, TextLook::kBody).Size(740, 280).At(0, -75);
  popup.noButton = AddButton(panel, "ConsentNo", Plate::kBlue, "No").Pin(Anchor::kBottom, -205, 145);
  popup.yesButton = AddButton(panel, "ConsentYes", Plate::kGreen, "Yes").Pin(Anchor::kBottom, 205, 145);
}

}  // namespace

void RegisterConsentPopup() {
  Resources::AddTemplate(mosk::ConsentInitializer::kPopupTemplate, BuildConsentPopup);
}

}  // namespace tuppence
