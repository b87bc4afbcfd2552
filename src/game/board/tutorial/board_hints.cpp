/*
 * Shows the explanations that go with certain levels, each once per installation. Board::FTUEText
 * waits for the level's id, clears any glow left behind, and then either runs the long explanation
 * of the next box or puts up one line of text. Stored keys remember what has been shown. The long
 * one pauses play, and later follows the tutorial's step count to know when to end.
 */
#include "engine/io/prefs.h"
#include "engine/tween/tween.h"
#include "game/board/board.h"
#include "game/board/tutorial/ftue.h"
#include "game/board/tutorial/tutorial_waits.h"
#include "game/foundation/game_config.h"
#include "game/widgets/pause.h"
#include "game/widgets/rich_text.h"

namespace tuppence {
namespace {

constexpr float kExplanationDelay = 1;
constexpr float kReadingSeconds = 2;
constexpr Vec2 kNextBoxTextPos{0, 1440};
constexpr Vec2 kNextBoxTextSize{500, 200};
constexpr Vec2 kAimTextSize{600, 200};

constexpr const char* kGlowTween = "colorTween";
constexpr float kGlowStrength = 0.3f;
constexpr float kGlowSeconds = 0.6f;

struct Hint {
  int levelId;
  std::string_view key;
  std::string text;
};

std::string Stress(std::string_view text, std::string_view color) {
  return RichText::Color(RichText::Bold(text), color);
}

// Built at run time, because the texts are put together with colour and bold tags.
std::vector<Hint> Hints() {
  return {
      {5, "FTUE_Hidden", "Stack coins to reveal " + Stress("hidden coins", "#757575")},
      {15, "FTUE_Connected", Stress("Connected coins", "#FFA24B") + " are collected together"},
      {25, "FTUE_Glass", "Collect coins on top of " + Stress("Glass Panels", "#FFD54F") + " to remove them"},
      {35, "FTUE_Ice", Stress("Break the ice", "#69C8EF") + " by collecting any 3 coin groups"},
      {55, "FTUE_Shutter", Stress("Shutter", "#7E91C9") + " opens or closes with each move"},
      {80, "FTUE_KeyLock",
       "Collect " + Stress("key", "#FFBE02") + " to remove " + Stress("padlock", "#FFBE02")},
      {101, "FTUE_Chain", "Remove connected " + Stress("chains", "#7E91C9") + " to free chained coins"},
      {126, "FTUE_TNT", "Clear " + Stress("bombs", "#FF5661") + " before their counters reach zero"},
  };
}

// True once in an installation.
bool TakeFirstShowing(std::string_view key) {
  if (Prefs::HasKey(key)) return false;
  // Marked before anything is shown, so an explanation that is left halfway does not come back.
  Prefs::Set(key, 1);
  return true;
}

// The shared material from the config, not a copy: a change shows on everything drawn with it and
// has to be undone by StopGlow.
Material& RedCoins() { return *gameConfig().materialsCoin.at(static_cast<int>(CoinColor::Red)); }

void StartGlow(Object& owner) {
  RedCoins().emissionOn = true;
  // Emission climbs from 0 to 0.3 in 0.6 seconds and back in the next 0.6, with no end of its own;
  // it goes on until the tween is killed by its id.
  Tweens::Value(owner, 0, kGlowStrength, kGlowSeconds,
                [](float v) {
                  RedCoins().emissionColor = {v, v, v, 1};
                })
      .SetEase(Ease::InOutSine)
      .SetLoops(kForever, LoopType::Yoyo)
      .SetId(kGlowTween);
}

void StopGlow() {
  // Kill first, or the tween's next step would write over the black.
  Tweens::KillId(kGlowTween);
  RedCoins().emissionColor = kBlack;
  RedCoins().emissionOn = false;
}

void Highlight(const FTUE& ftue, bool shown) {
  ftue.ftueBox->SetActive(shown);
  ftue.ftue11Plane->SetActive(shown);
}

Routine ExplainNextBox(Handle<FTUE> ftue) {
  const std::string red = Stress("red", "#FF3F3F");
  PausePlay(*ftue);
  co_await WaitForSeconds(kExplanationDelay);

  ftue->ShowInfo("Next box is " + red, gameConfig().blueColor, kNextBoxTextPos, kNextBoxTextSize);
  StartGlow(*ftue);
  Highlight(*ftue, true);
  // The prompt comes up after the reading time, and presses made before then are not taken as an
  // answer.
  co_await WaitForSeconds(kReadingSeconds);
  ftue->continuePrompt->SetActive(true);
  co_await WaitForPress();

  ftue->ShowInfo("Aim for " + red + " coins", gameConfig().blueColor, ftue->defaultTextPos, kAimTextSize);
  Highlight(*ftue, false);
  ResumePlay(*ftue);
  // Play is running again here. The text and the glow stay until the stored step reaches 3, the
  // number of taps in the list.
  co_await WaitForStep(std::ssize(TutorialProgress::kNextBoxLevelTaps));

  StopGlow();
  ftue->HideInfo();
}

}  // namespace

Routine Board::FTUEText() {
  co_await WaitForLevelId();
  const int id = Global<LevelContext>().selectedLevelIdJson;
  // The material outlasts a scene that was left in the middle of the explanation.
  StopGlow();

  // The level is compared first, so that other levels do not use up the key.
  if (id == TutorialProgress::kNextBoxLevelId && TakeFirstShowing("FTUE_NextBox")) {
    co_await ExplainNextBox(FTUE::Instance);
  }
  for (const Hint& hint : Hints()) {
    if (hint.levelId == id && TakeFirstShowing(hint.key)) FTUE::Instance->ShowInfo(hint.text);
  }
}

}  // namespace tuppence
