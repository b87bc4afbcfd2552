/*
 * Leads the player through the guided levels with a hand and a text box. Guide runs the first
 * level if it has not been finished, then waits for the level's id and runs the second where it
 * applies. For each step PointUntilStep starts the hand's endless routine, waits until the stored
 * step has caught up, and kills the hand again. The text box is separate, and the board's hints
 * use it too.
 */
#include "game/board/tutorial/ftue.h"

#include <array>

#include "engine/tween/motion.h"
#include "engine/ui/ui_tweens.h"
#include "game/board/tutorial/tutorial_waits.h"
#include "game/foundation/game_config.h"
#include "game/foundation/mosk_analytics.h"

namespace tuppence {
namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.3f;
constexpr float kHandRestSeconds = 0.1f;
constexpr float kNextBoxHandDelay = 3;
constexpr int kTapsForFirstBox = 3;

// The hand's way to the pile of one step.
struct Glide {
  Vec2 from;
  Vec2 to;
};

// Sized by the list of taps: one glide too many does not compile, while a missing one would
// silently be all zeros. The cells come up twice, and the second time the hand aims 60 to 70 units
// lower.
constexpr std::array<Glide, TutorialProgress::kFirstLevelTaps.size()> kFirstLevelGlides{{
    {{-120, -50}, {-120, -50}},
    {{-120, 50}, {0, 70}},
    {{0, 70}, {120, -50}},
    {{120, -50}, {-120, -110}},
    {{-120, -110}, {0, 0}},
    {{0, 0}, {120, -110}},
}};

constexpr std::array<Glide, TutorialProgress::kNextBoxLevelTaps.size()> kNextBoxLevelGlides{{
    {{-125, 260}, {-125, 260}},
    {{-125, 260}, {125, 320}},
    {{125, 320}, {250, 200}},
}};

}  // namespace

// Not in Start: by then the board may have asked for a hint.
void FTUE::Awake() {
  Instance = this;
  // Starts at nothing, so that the first ShowInfo has something to grow from.
  textRect->object().SetLocalScale(0);
  KillHand();
}

void FTUE::Start() { StartRoutine(Guide()); }

Routine FTUE::Guide() {
  if (!TutorialProgress::ftueDone()) co_await GuideFirstLevel();
  co_await WaitForLevelId();
  if (Global<LevelContext>().selectedLevelIdJson == TutorialProgress::kNextBoxLevelId) {
    co_await GuideNextBoxLevel();
  }
}

Routine FTUE::GuideFirstLevel() {
  // The first level starts over from its first tap if it was left unfinished.
  TutorialProgress::SetStep(0);
  ShowInfo("Fill <color=#4FFA5A>coin holder</color> with matching coins");
  co_await NextFrame();

  int step = 0;
  for (const Glide& glide : kFirstLevelGlides) {
    // After the taps of steps 1 to 3 the first holder is done, so the text changes before the hand
    // points for step 4.
    if (step == kTapsForFirstBox) ShowInfo("Fill <color=#5EDCFF>coin holder</color> with matching coins");
    co_await PointUntilStep(++step, glide.from, glide.to);
  }
  TutorialProgress::SetFtueDone(true);
  MoskAnalytics::Event("FTUE_1_Finished", {{"level", LevelContext::selectedIndex()}});
}

Routine FTUE::GuideNextBoxLevel() {
  mainHUD->SetActive(false);
  // As long as the delay and the reading time of the next box's explanation together, 1 + 2
  // seconds, so the hand waits for the press that closes it.
  co_await WaitForSeconds(kNextBoxHandDelay);
  co_await WaitForPress();

  int step = 0;
  for (const Glide& glide : kNextBoxLevelGlides) co_await PointUntilStep(++step, glide.from, glide.to);
  mainHUD->SetActive(true);
}

Routine FTUE::PointUntilStep(int step, Vec2 from, Vec2 to) {
  // The second move goes to where the hand already is, which makes it a rest.
  handCoroutine_ = StartRoutine(HandAnim1(from, {{to, handMoveDuration}, {to, kHandRestSeconds}}));
  co_await WaitForStep(step);
  KillHand();
}

// The moves are taken by value because the routine outlives the call that passes them.
Routine FTUE::HandAnim1(Vec2 startPos, std::vector<HandMove> args) {
  handRect->SetAnchoredPosition(startPos).object().SetActive(true);
  // Without moves it ends here; looping over an empty list would never give up the frame.
  while (!args.empty()) {
    for (const HandMove& move : args) {
      co_await WaitFor(Tweens::AnchoredMove(*handRect, move.position, move.seconds));
    }
  }
}

void FTUE::KillHand() {
  // Both are needed: the routine would start another move, and the move under way would carry on
  // without it.
  handCoroutine_.Stop();
  Tweens::Kill(*handRect);
  handRect->object().SetActive(false);
}

void FTUE::ShowInfo(std::string_view info, Color color, Vec2 pos, Vec2 size) {
  infoText->color = color;
  infoText->SetText(info);
  textRect->SetSizeDelta(size);
  // A hide may still be shrinking the box, and would pull against the growing.
  Tweens::Kill(textRect->object());
  Tweens::Scale(textRect->object(), 1, kShowSeconds).SetEase(Ease::InOutBack);
  Tweens::AnchoredMove(*textRect, pos, kShowSeconds);
}

void FTUE::ShowInfo(std::string_view info) {
  ShowInfo(info, gameConfig().blueColor, defaultTextPos, defaultTextSize);
}

void FTUE::HideInfo() {
  Tweens::Kill(textRect->object());
  Tweens::Scale(textRect->object(), 0, kHideSeconds).SetEase(Ease::InBack);
}

}  // namespace tuppence
