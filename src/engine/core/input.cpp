/*
 * Queues device events as they are pushed and turns them into one frame's view of pointer and
 * keyboard. BeginFrame clears the frame, then applies events in order until a press or release;
 * the rest wait for the next frame. Position and held carry over between frames, while edges,
 * wheel, keys, text and the press claim do not.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <vector>

#include "engine/core/global.h"

namespace tuppence::Input {
namespace {

struct Frame {
  bool wentDown = false;
  bool wentUp = false;
  bool claimed = false;
  bool keysClaimed = false;
  float wheel = 0;
  std::vector<std::string> keys;
  std::string text;
};

struct State {
  std::deque<DeviceEvent> queue;
  Vec2 position{0};
  bool held = false;
  bool keysClaimed = false;  // for the next frame
  Frame frame;

  void operator()(const PointerMoved& event) { position = event.position; }
  void operator()(const PointerPressed& event) {
    position = event.position;
    frame.wentDown = held = true;
  }
  // Only a held pointer can go up, so a stray release sets no edge.
  void operator()(const PointerReleased&) { frame.wentUp = std::exchange(held, false); }
  void operator()(const WheelTurned& event) { frame.wheel += event.notches; }
  void operator()(const KeyPressed& event) { frame.keys.push_back(event.name); }
  void operator()(const TextTyped& event) { frame.text += event.text; }
};

const Frame& ThisFrame() { return Global<State>().frame; }

}  // namespace

KeyPressed KeyNamed(std::string_view name) {
  KeyPressed key;
  // The letter is unsigned because std::tolower is undefined for negative values other than EOF.
  for (const unsigned char letter : name) key.name += static_cast<char>(std::tolower(letter));
  return key;
}

void Push(DeviceEvent event) { Global<State>().queue.push_back(std::move(event)); }

void BeginFrame() {
  State& state = Global<State>();
  state.frame = {};
  // A claim made during the last frame takes effect here and lasts one frame, so typing must claim
  // the keys again in each frame.
  state.frame.keysClaimed = std::exchange(state.keysClaimed, false);
  // A press and release queued together take two frames: the first has wentDown with held true,
  // the second wentUp with held false.
  while (!state.queue.empty() && !state.frame.wentDown && !state.frame.wentUp) {
    std::visit(state, state.queue.front());
    state.queue.pop_front();
  }
}

Vec2 pointerPosition() { return Global<State>().position; }
bool pointerHeld() { return Global<State>().held; }
bool pointerWentDown() { return ThisFrame().wentDown; }
bool pointerWentUp() { return ThisFrame().wentUp; }
float wheel() { return ThisFrame().wheel; }

void ClaimPress() { Global<State>().frame.claimed = true; }
bool worldPressed() { return ThisFrame().wentDown && !ThisFrame().claimed; }

void ClaimKeys() { Global<State>().keysClaimed = true; }
bool KeyWentDown(std::string_view name) {
  // A claim hides keys only here; pressedKeys and typedText still report them.
  return !ThisFrame().keysClaimed && std::ranges::count(ThisFrame().keys, name) > 0;
}
std::span<const std::string> pressedKeys() { return ThisFrame().keys; }
std::string_view typedText() { return ThisFrame().text; }

}  // namespace tuppence::Input
