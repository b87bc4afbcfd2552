/*
 * Carries out a scene change as one routine: wait, cover, load, reveal, destroy itself. The static
 * requests reuse the transition in running_ or make one, and SwitchTo stops the old routine and
 * fade before starting the next. A request during the reveal therefore covers again from the alpha
 * reached so far.
 */
#include "game/widgets/scene_transition.h"

#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_tweens.h"

namespace tuppence {

void SceneTransition::Reload(float delay) {
  if (!isChangeAhead()) Begin(std::string(Scenes::activeName()), delay);
}

void SceneTransition::Load(std::string scene, float delay) {
  if (isChangeAhead()) return;
  Tweens::KillAll();
  // The delay and the fades run on real time, so they go on while the game stands still.
  Time::SetScale(0);
  Begin(std::move(scene), delay);
}

bool SceneTransition::isChangeAhead() { return running_ && (running_->covering_ || Scenes::isLoading()); }

void SceneTransition::Begin(std::string scene, float delay) {
  if (!running_) {
    running_ = Instantiate<SceneTransition>(Resources::Load("SceneTransition"));
    running_->image->color = kClear;
  }
  running_->LoadScene(std::move(scene), delay);
}

void SceneTransition::LoadScene(std::string scene, float delay) {
  running_ = this;
  KeepAcrossScenes(object());
  SwitchTo(Run(std::move(scene), delay));
}

void SceneTransition::FadeOut() { SwitchTo(Reveal()); }

void SceneTransition::FadeIn() {
  image->color = kWhite.WithAlpha(0);
  SwitchTo(FadeTo(1));
}

void SceneTransition::SwitchTo(Routine routine) {
  routine_.Stop();
  Tweens::Kill(*image);
  // A stopped Run can't clear this flag itself.
  covering_ = false;
  routine_ = StartRoutine(std::move(routine));
}

Routine SceneTransition::Run(std::string scene, float delay) {
  covering_ = true;
  co_await WaitForSecondsRealtime(delay);
  co_await FadeTo(1);
  // Nothing suspends between here and the load, which then holds off new requests through
  // isLoading().
  covering_ = false;

  const auto loading = Scenes::Load(scene);
  while (!loading->isDone) co_await NextFrame();
  Time::SetScale(1);
  co_await NextFrame();
  co_await Reveal();
}

Routine SceneTransition::Reveal() {
  co_await FadeTo(0);
  if (running_.get() == this) running_ = nullptr;
  Destroy(object());
}

Routine SceneTransition::FadeTo(float alpha) {
  co_await WaitFor(Tweens::Fade(*image, alpha, tweenDuration).SetUnscaled());
}

}  // namespace tuppence
