#include "game/foundation/level_context.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/io/prefs.h"

namespace tuppence {
namespace {

constexpr std::string_view kSelectedIndexKey = "SelectedLevelIndex";

}  // namespace

int LevelContext::secondsPlayed() const { return static_cast<int>(Time::time() - levelStartTime); }

// A number below 1 names no level; the first is what it plays.
int LevelContext::selectedIndex() { return std::max(Prefs::GetInt(kSelectedIndexKey, 1), 1); }

void LevelContext::SetSelectedIndex(int index) { Prefs::Set(kSelectedIndexKey, index); }

}  // namespace tuppence
