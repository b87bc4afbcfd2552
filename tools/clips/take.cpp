/*
 * Runs the real game off screen and films it while a visible hand plays. The constructor prepares
 * the scene with the driver directly, so nothing of that is recorded. From then on all time passes
 * through Step, which runs one frame and hands every second one to the encoder. Gliding, pressing
 * and waiting are built on it, and Finish saves the clip.
 */
#include "clips/take.h"

#include <cmath>

#include "content/board/modelling.h"
#include "content/ui/kit.h"
#include "driver/game_probe.h"
#include "engine/core/input.h"
#include "engine/scene/resources.h"
#include "game/board/board.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/current_game.h"
#include "game/foundation/game_config.h"
#include "game/meta/boosters/booster.h"
#include "game/meta/hud/main_hud.h"
#include "game/meta/level/level.h"

namespace tuppence {
namespace {

constexpr Vec2i kScreenSize{594, 1056};
// In pixels of the screen size above: 33 + 528 leaves 33 on the right as well, so the crop is
// centered across. A new screen size needs a new crop.
constexpr Vec2i kCropCorner{33, 90};
constexpr Vec2i kCropSize{528, 528};
constexpr int kFramesPerPicture = 2;

constexpr Vec2 kButtonPosition{-300, -40};
constexpr Vec2 kOutOfPicture{250, 380};  // a screen point, where the hand starts and ends
constexpr int kGlideFrames = 20;
constexpr double kPressSeconds = 0.25;
constexpr double kLastLookSeconds = 0.9;
constexpr int kPlainLevelNumber = 14;  // every booster is unlocked, and nothing is announced

}  // namespace

Take::Take(BoosterType booster, LevelData level, std::initializer_list<int> openingTaps)
    : game_({.size = kScreenSize, .content = {.debug = true}}),
      encoder_(kCropCorner, kCropSize, kFramesPerPicture * Driver::kFrame) {
  TutorialProgress::SetFtueDone(true);
  // The progress and the booster count are stored before the level starts, so that it starts with
  // them.
  LevelContext::SetSelectedIndex(kPlainLevelNumber);
  CurrentGame::SetBoosterCount(booster, 1);
  game_.PlayLevel(std::move(level));
  game_.Settle();
  for (const int cell : openingTaps) {
    game_.Tap(cell);
    game_.Settle();
  }

  // Only made transparent: the HUD object stays in the scene, and the film gets a button of its
  // own instead.
  Level::Instance->mainHUD->object().Add<CanvasGroup>().alpha = 0;
  AddBoosterButton(booster);
  Instantiate(Resources::Load("RecordingHand"));
  Input::Push(Input::PointerMoved{kOutOfPicture});
  game_.Wait(1);
}

void Take::AddBoosterButton(BoosterType booster) {
  const auto column = AddScreen(SceneObject::Create("Take"), CanvasOrder::kTutorial);
  const auto button = AddImageButton(column, "Booster", Plate::kBlue.sprite)
                          .Size(210, 170)
                          .At(kButtonPosition.x, kButtonPosition.y)
                          .OnClick(Level::Instance->booster(booster), &Booster::OnBoosterClick);
  AddImage(button, "Icon", gameConfig().boosterSprites[static_cast<int>(booster)].name()).Size(140).At(0, 6);
}

void Take::PressBooster() { PressAt(GameProbe::CenterOfControl("Booster")); }

void Take::TapPile(int cell) { PressAt(GameProbe::VisiblePointOfPile(cell).value()); }

void Take::TapCoin(CoinRef coin) {
  const SceneObject& object = Board::Instance->boardCells.at(coin.cell)->coins.at(coin.position)->object();
  // Aims one radius below the coin's center, at its lower rim.
  PressAt(Camera::main->WorldToScreenPoint(object.position() - Vec3(0, kCoinRadius, 0)));
}

void Take::GlideTo(Vec2 target) {
  const Vec2 start = Input::pointerPosition();
  // One step a frame, slow at both ends: a quarter of the frames covers about 15% of the way, half
  // of them 50%. A pointer already on the target takes no frames.
  for (int i = 1; i <= kGlideFrames && start != target; ++i) {
    const float progress = Evaluate(Ease::InOutSine, static_cast<float>(i) / kGlideFrames);
    Input::Push(Input::PointerMoved{glm::mix(start, target, progress)});
    Step();
  }
}

void Take::PressAt(Vec2 target) {
  GlideTo(target);
  Input::Push(Input::PointerPressed{target});
  // The button is held for half of the time, so the press is seen in the clip before the release.
  Wait(kPressSeconds / 2);
  Input::Push(Input::PointerReleased{});
  Wait(kPressSeconds / 2);
}

void Take::Wait(double seconds) {
  // Rounded to whole frames; less than half a frame runs none.
  for (long left = std::lround(seconds / Driver::kFrame); left > 0; --left) Step();
}

void Take::Step() {
  game_.RunFrames(1);
  // Captured after the frame has run, for frames 0, 2, 4 and so on. The encoder was given the
  // length of two frames per picture, so the clip plays at the game's speed.
  if (frame_++ % kFramesPerPicture == 0) encoder_.Add(surface_.Capture());
}

void Take::Finish(const std::filesystem::path& path) {
  GlideTo(kOutOfPicture);
  Wait(kLastLookSeconds);
  encoder_.Save(path);
}

}  // namespace tuppence
