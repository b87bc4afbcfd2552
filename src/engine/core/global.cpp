#include "engine/core/global.h"

#include <vector>

namespace tuppence {
namespace {

std::vector<void (*)()> endings;

}  // namespace

void detail::AtEndOfRun(void (*end)()) { endings.push_back(end); }

void EndGlobals() {
  // A destructor may bring another global to life, which then ends in its turn.
  while (!endings.empty()) {
    const auto end = endings.back();
    endings.pop_back();
    end();
  }
}

}  // namespace tuppence
