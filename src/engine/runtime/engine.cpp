/*
 * Drives one run of the program: the constructor sets up the globals, Frame moves the simulation
 * on, and the destructor tears it all down. Within a frame, starts come before the updates, and
 * routines and tweens run between the updates and the late updates. Doomed objects are destroyed
 * after those hooks, and a waiting scene is brought in only after that.
 */
#include "engine/runtime/engine.h"

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/io/prefs.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace tuppence {

Engine::Engine(Platform platform) {
  if (FindGlobal<World>()) throw std::logic_error("another engine is still running");
  Provide(std::make_unique<Platform>(std::move(platform)));
  Prefs::Load();  // before all that may still store something as the run ends
  Global<World>();
}

Engine::~Engine() {
  Global<Application>().Quitting.Raise();
  // OnDestroy hooks can still reach the globals, so the objects must go before EndGlobals.
  Global<World>().ClearAll();
  EndGlobals();
}

void Engine::Frame(double elapsed) {
  World& world = Global<World>();
  Sprite::FitPagesToScreen();
  Time::Advance(elapsed);
  Input::BeginFrame();
  DispatchPointer();
  world.RunStarts();
  RunFixedSteps();
  world.RunUpdates();
  ResumeRoutines();
  Tweens::Step();
  world.RunLateUpdates();
  UpdateLayout();
  world.DestroyDoomed();
  if (Scenes::isLoading()) {
    Scenes::ActivatePending();
    UpdateLayout();  // so that the first picture of a scene shows it complete
  }
  Prefs::Commit();
}

void Engine::RunFixedSteps() {
  // Time left over carries into the next frame. If the step were 0.02, a backlog of 0.01 and a
  // delta of 0.035 would run two steps and leave 0.005.
  for (fixedBacklog_ += Time::delta(); fixedBacklog_ >= Time::kFixedDelta;
       fixedBacklog_ -= Time::kFixedDelta) {
    Global<World>().RunFixedUpdates();
    StepRigidBodies();
  }
}

void Engine::SetPaused(bool paused) {
  // The exchange yields the old value, so the event is raised only on a real change.
  if (std::exchange(paused_, paused) != paused) Global<Application>().PauseChanged.Raise(paused);
  Prefs::Commit();  // no frame may ever follow
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) Global<Application>().FocusChanged.Raise(focused);
}

}  // namespace tuppence
