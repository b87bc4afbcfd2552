/*
 * Builds the loading screen and the splash screen, and chooses which of them opens the program.
 * Both builders lay out the same title through AddTitle, then give their component the pieces it
 * is to work on. The builders are stored as templates under their names and looked up by name
 * later, so RegisterStartScreens has to run before BuildLoaderScene.
 */
#include "content/startup/start_screens.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/meta/flourishes.h"
#include "content/ui/kit.h"
#include "engine/core/platform.h"
#include "engine/io/files.h"
#include "engine/scene/resources.h"
#include "engine/tween/motion.h"
#include "game/meta/startup/game_loader.h"
#include "game/meta/startup/splash_screen.h"

namespace tuppence {
namespace {

constexpr const char* kLoader = "GameLoader";
constexpr const char* kSplash = "SplashScreen";
constexpr float kLogoY = 140;

// The logo in front of the sky; returns the column that it stands in, and the logo.
std::pair<Element<RectTransform>, Element<Image>> AddTitle(SceneObject& root) {
  // The sky hangs from the root, not the column, and is made after it; index 0 moves it in front
  // of the column in the child order, so that it lies behind.
  const auto column = AddScreen(root, CanvasOrder::kHud);
  AddPatternedSky(root).object().SetSiblingIndex(0);
  AddSunburst(column, 1250, kWhite.WithAlpha(0.07f)).At(0, kLogoY);
  AddImage(column, "Glow", "fx/glow").Size(1500, 1200).At(0, kLogoY).Tint(Rgb(0xAEB9FF, 0.55f));
  AddText(column, "Version", Global<Platform>().version, TextLook::kNumber.Sized(32))
      .Tint(kWhite.WithAlpha(0.45f))
      .Pin(Anchor::kBottom, 0, 70);
  return {column, AddImage(column, "Logo", "brand/logo").At(0, kLogoY)};
}

// A wave runs through a row of coins for as long as the wait lasts.
void AddHoppingCoins(SceneObject& parent) {
  constexpr int kColors[] = {2, 5, 3, 1, 0};
  constexpr float kPitch = 112;
  constexpr float kHopSeconds = 0.34f;
  constexpr float kLagSeconds = 0.09f;
  // `place` runs from 0 to 4, so the coins stand at x = -224, -112, 0, 112 and 224 and start 0,
  // 0.09, 0.18, 0.27 and 0.36 seconds late.
  for (float place = 0; const int color : kColors) {
    const auto coin = AddImage(parent, "Coin", fmt::format("chip/{}", color)).Size(96);
    Tweens::LocalMoveY(coin.At((place - 2) * kPitch, 0), 56, kHopSeconds)
        .SetDelay(place * kLagSeconds)
        .SetLoops(kForever, LoopType::Yoyo);
    ++place;
  }
}

void BuildGameLoader(SceneObject& root) {
  const auto [column, logo] = AddTitle(root);
  AddSparkles(logo, 4);
  const auto waiting = AddGroup(column, "Waiting").Pin(Anchor::kBottom, 0, 380);
  AddHoppingCoins(waiting);
  AddText(waiting, "Label", "Loading...", TextLook::kLabel.Sized(50)).At(0, -112);

  auto& loader = root.Add<GameLoader>();
  // Transparent from the start, in step with the alpha curve's first key.
  loader.logo = logo.Tint(kWhite.WithAlpha(0));
  loader.alphaCurve = {{{0, 0}, {0.15f, 1}}};
  loader.scaleCurve = {{{0, -2.5f}, {0.3f, 0.2f, Ease::OutBack}, {1, 0.5f}}};
}

void BuildSplashScreen(SceneObject& root) {
  auto& splash = root.Add<SplashScreen>();
  splash.splashImage = AddTitle(root).second;
  // Made after the title and on the root, so it covers the sky and the column alike.
  splash.fadeScreen = AddFill(root, "Cover", kBlack);
}

}  // namespace

void RegisterStartScreens() {
  Resources::AddTemplate(kLoader, BuildGameLoader);
  Resources::AddTemplate(kSplash, BuildSplashScreen);
}

void BuildLoaderScene() {
  nlohmann::json config = LoadConfigAsset("Startup").value_or(nullptr);
  // No config, one that is not an object, or one without the key all lead to the loader. `config`
  // must not be const: here operator[] adds a null for a missing key, while the const form
  // requires the key to exist.
  const bool wantsSplash = config.is_object() && config["startScreen"] == kSplash;
  Instantiate(Resources::Load(wantsSplash ? kSplash : kLoader));
}

}  // namespace tuppence
