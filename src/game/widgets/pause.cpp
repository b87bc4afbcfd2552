/*
 * Keeps all holds in one global list of handles, where a handle whose holder is gone reads as null
 * and no longer counts.
 */
#include "game/widgets/pause.h"

#include <algorithm>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/handle.h"

namespace tuppence {
namespace {

struct Holds {
  std::vector<Handle<Object>> holders;
};

}  // namespace

bool IsPlayPaused() {
  return std::ranges::any_of(Global<Holds>().holders, [](Handle<Object> holder) { return holder.get(); });
}

void PausePlay(Object& holder) {
  // Any earlier hold is dropped first, so a holder is never listed twice.
  ResumePlay(holder);
  Global<Holds>().holders.emplace_back(holder);
}

void ResumePlay(Object& holder) {
  // Handles of holders that are gone are cleared out on the way.
  std::erase_if(Global<Holds>().holders, [&](Handle<Object> held) { return !held || held.get() == &holder; });
}

}  // namespace tuppence
